// A second process for the platform tests.
//   platformprobe lock NAME [hold]   takes the instance lock NAME and prints "acquired" (exit 0),
//                                    "held-elsewhere" (exit 1) or "failed" (exit 2); with
//                                    "hold" it keeps an acquired lock until its input closes
//   platformprobe layout             prints the keyboard layout name, seen from a GUI application
#include "platform/instancelock.h"
#include "platform/keyboardlayout.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

int lock(const QString &name, bool hold)
{
    kevo::platform::InstanceLock lock(name);
    if (!lock.tryAcquire()) {
        const bool elsewhere = lock.heldElsewhere();
        std::printf("%s\n", elsewhere ? "held-elsewhere" : "failed");
        return elsewhere ? 1 : 2;
    }
    std::printf("acquired\n");
    std::fflush(stdout);
    if (hold) {
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("lock") && argc > 2) {
        QCoreApplication app(argc, argv);
        // Like the program, an application name that is not the executable's file name.
        QCoreApplication::setApplicationName(QStringLiteral("Probe (lock holder)"));
        return lock(QString::fromLocal8Bit(argv[2]), argc > 3 && qstrcmp(argv[3], "hold") == 0);
    }
    if (mode == QLatin1String("layout")) {
        QGuiApplication app(argc, argv);
        std::printf("%s\n", qPrintable(kevo::platform::keyboardLayoutName()));
        return 0;
    }
    std::fprintf(stderr, "usage: platformprobe lock NAME [hold] | layout\n");
    return 3;
}
