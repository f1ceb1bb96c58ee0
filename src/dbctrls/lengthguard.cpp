#include "dbctrls/lengthguard.h"

#include "dbctrls/errorreporter.h"

#include <QLineEdit>

namespace kevo::dbctrls {

LengthGuard::LengthGuard(QLineEdit *edit, std::function<QString()> caption)
    : QObject(edit)
    , m_edit(edit)
    , m_caption(std::move(caption))
{
    // Qt says it cut something (or refused a key at the limit) before it reports the edit.
    // A masked edit (a date) rejects keys that do not fit the mask, and cuts nothing.
    connect(edit, &QLineEdit::inputRejected, this, [this] {
        m_cut = m_edit->inputMask().isEmpty();
        m_cutText = m_edit->text();
    });
}

bool LengthGuard::takeBack(const QString &text)
{
    if (m_takingBack)
        return true;
    const bool cut = m_cut && text == m_cutText;
    m_cut = false;
    if (!cut)
        return false;
    m_takingBack = true;
    m_edit->undo();
    // Setting the text again forgets the cut insert, so that a redo cannot bring it back.
    const QString before = m_edit->text();
    const int cursor = m_edit->cursorPosition();
    m_edit->setText(before);
    m_edit->setCursorPosition(cursor);
    m_takingBack = false;
    reportErrorLater(m_edit, tr("\"%1\" alanı en çok %2 karakter alabilir; yapıştırılan metin sığmıyor. "
                                "Alandaki metin değiştirilmedi.")
                                 .arg(m_caption ? m_caption() : QString())
                                 .arg(m_edit->maxLength()));
    return true;
}

} // namespace kevo::dbctrls
