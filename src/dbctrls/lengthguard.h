#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

namespace kevo::dbctrls {

// Keeps text that does not fit out of a line edit, whole. Qt cuts a paste or a drop at the
// edit's most characters without a word; the guard takes such a cut insert back and reports
// it, naming the field and its limit. Typing at the limit still just stops.
class LengthGuard : public QObject {
    Q_OBJECT
public:
    // `caption` names the field in the message.
    LengthGuard(QLineEdit *edit, std::function<QString()> caption);

    // To be called first whenever the user changed the text: true when `text` was a cut-short
    // insert (now taken back) or the taking back itself, which the caller must then ignore.
    bool takeBack(const QString &text);

private:
    QLineEdit *m_edit;
    std::function<QString()> m_caption;
    QString m_cutText; // the text as Qt left it after cutting an insert
    bool m_cut = false;
    bool m_takingBack = false;
};

} // namespace kevo::dbctrls
