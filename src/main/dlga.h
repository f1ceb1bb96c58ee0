#pragma once

#include "main/rememberingdialog.h"

class QLabel;
class QPushButton;

namespace kevo::main {

// Tells the user that the data of a display-only page is changed on the order page and asks
// whether to go there.
class TfrmDlgA : public RememberingDialog {
    Q_OBJECT
public:
    explicit TfrmDlgA(QWidget *parent = nullptr);

    QPushButton *Button1; // "TAMAM"
    QPushButton *Button2; // "İPTAL"

    void Button1Click() { done(Accepted); }
    void Button2Click() { reject(); }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    QLabel *m_text;
};

extern TfrmDlgA *frmDlgA;

} // namespace kevo::main
