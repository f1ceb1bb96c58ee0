/*
 * Provides the viewer's entry point inside the program. LoadHelpViewer loads the CHM library and,
 * when it is complete, points HtmlHelp at viewerEntry. viewerEntry opens or reuses one THelpWindow
 * per help file and keeps it in a process-wide list of QPointers. Every window reads its archive
 * through that one library, so UnloadHelpViewer and the aboutToQuit hook close all windows before
 * the library goes away.
 */
#include "help/hh.h"

#include "help/helpwindow.h"
#include "platform/chmarchive.h"
#include "platform/chmlibrary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <memory>

namespace kevo::help {

HtmlHelpProc HtmlHelp = nullptr;

namespace {

platform::ChmLibrary &library()
{
    static platform::ChmLibrary chmlib;
    return chmlib;
}

QList<QPointer<THelpWindow>> &windows()
{
    static QList<QPointer<THelpWindow>> list;
    return list;
}

void closeAll()
{
    // The list is copied and emptied before anything closes, so nothing walks it while it changes.
    // Each window is deleted at once rather than later, so none is left when the call returns.
    const QList<QPointer<THelpWindow>> open = windows();
    windows().clear();
    for (const QPointer<THelpWindow> &w : open) {
        if (w) {
            w->close();
            delete w.data();
        }
    }
}

QString sameFile(const QString &file)
{
    return QFileInfo(file).absoluteFilePath();
}

QWidget *viewerEntry(QWidget *, const QString &file, unsigned command, quintptr)
{
    switch (command) {
    case HH_DISPLAY_TOPIC: {
        // This drops the pointers nulled by windows already closed, so the loop below can
        // dereference each one.
        windows().removeAll(nullptr);
        THelpWindow *window = nullptr;
        for (const QPointer<THelpWindow> &w : std::as_const(windows())) {
            // Files are compared by absolute path, so "h.chm" and "./h.chm" from the same folder
            // share one window. For a file that is not yet open, a new window is created.
            if (sameFile(w->fileName()) == sameFile(file))
                window = w;
        }
        if (!window) {
            // Windows that outlive the message loop would outlive the library: close them first.
            static const bool hooked = QCoreApplication::instance() &&
                                       QObject::connect(QCoreApplication::instance(),
                                                        &QCoreApplication::aboutToQuit, [] { closeAll(); });
            Q_UNUSED(hooked);
            window = new THelpWindow(std::make_unique<platform::ChmArchive>(library(), file));
            windows().append(window);
            if (const QScreen *screen = QGuiApplication::primaryScreen())
                window->move(screen->availableGeometry().center() - window->rect().center());
            // Only a new window is sent home; a window that is reused keeps the topic it shows.
            window->goHome();
        }
        if (window->isMinimized())
            window->showNormal();
        else
            window->show();
        window->raise();
        window->activateWindow();
        return window;
    }
    case HH_CLOSE_ALL:
        closeAll();
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace

QString FindHelpViewerPath()
{
    return platform::ChmLibrary::locate(platform::ChmLibrary::soname());
}

void LoadHelpViewer()
{
    if (library().isLoaded())
        return;
    const QString path = FindHelpViewerPath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // HtmlHelp is set only when the library loads and has every entry point it needs.
    if (library().load(path) && library().isComplete())
        HtmlHelp = &viewerEntry;
}

void UnloadHelpViewer()
{
    if (!library().isLoaded())
        return;
    // The windows go first because their archives read through the library; HtmlHelp is cleared
    // before the unload so the help command falls back to its message.
    closeAll();
    HtmlHelp = nullptr;
    library().unload();
}

const platform::ChmLibrary &helpViewerLibrary()
{
    return library();
}

QList<THelpWindow *> helpWindows()
{
    QList<THelpWindow *> result;
    for (const QPointer<THelpWindow> &w : std::as_const(windows())) {
        if (w)
            result << w.data();
    }
    return result;
}

} // namespace kevo::help
