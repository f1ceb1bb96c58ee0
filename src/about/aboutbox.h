#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace kevo::about {

// The about box; also the start-up screen, which closes by itself after ten seconds.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QLabel *ProductName;
    QLabel *Version;
    QLabel *Surum;
    QLabel *Copyright;
    QLabel *Comments;
    QPushButton *OKButton;
    QTimer *Timer1;

    // Shows the box modally as the start-up screen: its timer runs while it shows.
    void showAsStartupScreen();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
};

extern TAboutBox *AboutBox;

} // namespace kevo::about
