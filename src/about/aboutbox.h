#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace kevo::about {

class TVersionInfo;

// The about box: the product's picture, name, version, rights notice and a one-sentence
// description. It is also the start-up screen, which closes by itself after ten seconds.
// Creating it reads the program file's version information and throws VersionInfoError when
// that cannot be read.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QWidget *Panel1;
    QLabel *Image1;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *Surum;
    QLabel *Copyright;
    QLabel *Comments;
    QPushButton *OKButton;
    QTimer *Timer1;
    TVersionInfo *VersionInfo1;

    // Shows the box modally as the start-up screen: its timer runs while it shows.
    void showAsStartupScreen();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslateUi();
    void Timer1Timer();
};

extern TAboutBox *AboutBox;

} // namespace kevo::about
