#ifndef QUILLSTACK_QTCOMPAT_H
#define QUILLSTACK_QTCOMPAT_H

class QString;
class QTextStream;

// The calls that must differ between the Qt 5 and the Qt 6 build for the
// program to behave the same on both. The rest of the code uses only what the
// two versions share.

// Scales the fixed-pixel forms on a high-density screen and draws their
// pixmaps sharp there, as Qt 6 always does. Call before the application
// object exists.
void enableHighDpiScaling();

// The directory of Qt's own translations.
QString qtTranslationsDir();

// Makes the stream read and write UTF-16 in little-endian order, with no byte
// order mark written and none looked for.
void useUtf16LittleEndian(QTextStream &stream);

#endif // QUILLSTACK_QTCOMPAT_H
