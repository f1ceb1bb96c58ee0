#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kevo::test {

// The program's English language module (build/bin/kevo.ENU), placed beside the running test
// program under the name the program looks for (<test program>.ENU, or another extension)
// while the object lives. Any module a crashed run left there is removed first.
class ModuleBesideProgram {
public:
    // `bytes` empty: the built English module.
    explicit ModuleBesideProgram(const QString &extension = QStringLiteral("ENU"),
                                 const QByteArray &bytes = {});
    ~ModuleBesideProgram();

    QString path() const { return m_path; }

    // The built English module and the translation source it is made from.
    static QString englishModule();
    static QString translationSource();
    // Removes every language module beside the test program.
    static void removeAll();

private:
    QString m_path;
};

// One message of a Qt translation source (.ts).
struct TsMessage {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    QString type;             // "unfinished", "vanished", "obsolete" or empty
};
QList<TsMessage> readTranslationSource(const QString &path);

// The texts that the English translation leaves as they are ("English", "Türkçe", names).
QStringList sameInBothLanguages();

} // namespace kevo::test
