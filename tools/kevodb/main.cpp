#include "commands.h"
#include "platform/versionresource.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args == QStringList{QStringLiteral("--version")}) {
        // The version written into this program file by the build, as the about box shows it.
        out << "kevodb " << kevo::platform::fileVersion(QCoreApplication::applicationFilePath()).text()
            << '\n';
        return 0;
    }
    return kevo::kevodb::run(args, out, err);
}
