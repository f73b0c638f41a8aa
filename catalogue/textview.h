#ifndef QUILLSTACK_CATALOGUE_TEXTVIEW_H
#define QUILLSTACK_CATALOGUE_TEXTVIEW_H

// A value of a column as SQLite holds it: UTF-8 bytes, valid until the
// statement or stream it came from steps again, or NULL.
struct TextView {
    const char *data = nullptr;
    int size = 0;
    bool null = true;
};

#endif // QUILLSTACK_CATALOGUE_TEXTVIEW_H
