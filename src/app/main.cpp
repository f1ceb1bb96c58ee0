#include "app/startup.h"
#include "platform/instancelock.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Only one copy runs at a time: a second one ends at once, silently, whatever its
    // arguments. Any other outcome of the lock lets start-up go on.
    static kevo::platform::InstanceLock lock(QStringLiteral("DaredavMuteksi"));
    if (!lock.tryAcquire() && lock.heldElsewhere())
        return 0;

    // The diagnostic channel is standard error, also when it is not a terminal.
    if (!qEnvironmentVariableIsSet("QT_FORCE_STDERR_LOGGING"))
        qputenv("QT_FORCE_STDERR_LOGGING", "1");

    QApplication app(argc, argv);
    return kevo::app::runApplication(app);
}
