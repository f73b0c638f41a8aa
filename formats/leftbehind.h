#ifndef QUILLSTACK_FORMATS_LEFTBEHIND_H
#define QUILLSTACK_FORMATS_LEFTBEHIND_H

#include <QMap>
#include <QString>

// The fields of a foreign file that held values the catalogue has no place
// for, with how many values each: the import names them, so that nothing
// stays behind unsaid.
class LeftBehind
{
public:
    void count(const QString &field, int values = 1) { m_fields[field] += values; }
    void add(const LeftBehind &other)
    {
        for (auto f = other.m_fields.cbegin(); f != other.m_fields.cend(); ++f)
            m_fields[f.key()] += f.value();
    }
    const QMap<QString, int> &fields() const { return m_fields; }
    bool isEmpty() const { return m_fields.isEmpty(); }

private:
    QMap<QString, int> m_fields;
};

#endif // QUILLSTACK_FORMATS_LEFTBEHIND_H
