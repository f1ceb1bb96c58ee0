#include "app/startup.h"
#include "help/helpcommand.h"
#include "platform/instancelock.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The help support starts before anything else: it loads the help viewer and, when the
    // diagnostic dump is switched on, writes the dump's header.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    kevo::help::startHelp(arguments);

    // Only one copy runs at a time: a second one ends at once, silently, whatever its
    // arguments. Any other outcome of the lock lets start-up go on.
    static kevo::platform::InstanceLock lock(QStringLiteral("DaredavMuteksi"));
    if (!lock.tryAcquire() && lock.heldElsewhere())
        return 0;

    // The diagnostic channel is standard error, also when it is not a terminal.
    if (!qEnvironmentVariableIsSet("QT_FORCE_STDERR_LOGGING"))
        qputenv("QT_FORCE_STDERR_LOGGING", "1");

    QApplication app(argc, argv);
    const int exitCode = kevo::app::runApplication(app);
    kevo::help::endHelp();
    return exitCode;
}
