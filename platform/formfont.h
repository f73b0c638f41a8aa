#ifndef QUILLSTACK_FORMFONT_H
#define QUILLSTACK_FORMFONT_H

// Makes the application font the compact 8 point size the windows are laid
// out for: they place every widget in fixed pixels, and at the larger size
// most Linux desktops default to, their labels would be cut off.
void useFormFont();

#endif
