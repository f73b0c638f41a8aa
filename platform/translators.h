#ifndef QUILLSTACK_TRANSLATORS_H
#define QUILLSTACK_TRANSLATORS_H

class QString;
class QTranslator;

// Loads Qt's own texts and the program's texts for the system locale into the
// two translators and installs both, Qt's first. A missing file is no error:
// the translator then stays empty.
void installTranslators(QTranslator &qtTranslator, QTranslator &appTranslator);
// The same for a given locale name such as "pl_PL".
void installTranslators(QTranslator &qtTranslator, QTranslator &appTranslator, const QString &locale);

#endif
