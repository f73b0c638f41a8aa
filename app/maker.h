#ifndef QUILLSTACK_MAKER_H
#define QUILLSTACK_MAKER_H

// Who made the program; shown in the About dialog and in the printed report's title.
namespace Maker {
inline constexpr const char *WebAddress = "qsk.example";
}

#endif // QUILLSTACK_MAKER_H
