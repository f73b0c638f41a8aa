#ifndef QUILLSTACK_WIDGETS_FAILUREBOX_H
#define QUILLSTACK_WIDGETS_FAILUREBOX_H

class QString;
class QWidget;

// Tells the user that a catalogue operation failed: an information box with
// the single button Ok, over the window that runs the operation.
//
// The box is shown where the failure happens, with the operation's Catalogue
// still open, and the operation goes on or stops once it is closed. That is
// safe because a Catalogue holds no statement, transaction or lock between
// two calls, so other programs can use the file while the box waits, and
// because the box is application modal in the one GUI thread, so no other
// catalogue operation can start under it and reopen the shared connection.
void failureBox(QWidget *parent, const QString &title, const QString &text);

#endif // QUILLSTACK_WIDGETS_FAILUREBOX_H
