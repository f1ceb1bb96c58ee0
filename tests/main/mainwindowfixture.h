#pragma once

#include "data/verimod.h"
#include "main/mainwindow.h"
#include "testsupport/tempdatabase.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace kevo::test {

// The main window over its data module and a small office database:
//   customers 1 "Anadolu Tekstil A.Ş." (orders 1, 2), 2 "Ege Lojistik" (order 3),
//   3 "İnci Yayıncılık" (no orders), 4 "ışık Elektronik" (order 4);
//   translators 1 "Ayşe Işık" (pairs İngilizce→Türkçe 7, Almanca→Türkçe 9), 2 "Mehmet Kaya" (none);
//   languages 1 Türkçe, 2 İngilizce, 3 Almanca; offers "Boğaziçi Hukuk", "ilgaz Turizm".
// Messages the window shows are collected instead of shown; modal dialogs are answered by
// the next queued answer.
class MainWindowFixture {
public:
    // `beforeDataModule` runs on the window before the data module is made (and starts up),
    // as start-up wires the window's commands there.
    explicit MainWindowFixture(const std::function<void(main::TfrmMain &)> &beforeDataModule = {});
    ~MainWindowFixture();

    TempDatabase &db() { return *m_db; }
    main::TfrmMain &window() { return *m_window; }
    data::TVeriMod &module() { return *m_module; }

    // What was reported through the error reporter or the "Dikkat!" boxes.
    QStringList messages;
    // The captions of the dialogs and message boxes answered through answerNext().
    QStringList captions;

    // Answers the next modal dialog or message box by pressing the button with that text
    // (or object name) once it shows.
    void answerNext(const QString &button);
    int pendingAnswers() const { return m_answers.size(); }

    // Runs a command by name as the user would (its enabled state is respected).
    void trigger(const QString &command);
    QVariant scalar(const QString &sql) { return m_db->scalar(sql); }

private:
    void answer();

    std::unique_ptr<TempDatabase> m_db;
    main::TfrmMain *m_window = nullptr;
    data::TVeriMod *m_module = nullptr;
    QStringList m_answers;
};

} // namespace kevo::test
