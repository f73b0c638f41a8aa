#ifndef QUILLSTACK_MAKER_H
#define QUILLSTACK_MAKER_H

// Who made the program; shown in the printed report's title. The About form
// holds the same address as a label text, so that it takes the text pass like
// every other label; the About test keeps the two alike.
namespace Maker {
inline constexpr const char *WebAddress = "qsk.example";
}

#endif // QUILLSTACK_MAKER_H
