/*
 * Builds the dialog from its generated form; the slot closes it.
 */
#include "about/about.h"

About::About(QWidget *parent, Qt::WindowFlags f) : QDialog(parent, f) { ui.setupUi(this); }

void About::BTN_OK_CLICKED() { close(); }
