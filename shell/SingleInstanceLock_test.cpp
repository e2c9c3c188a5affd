// The lock file's freshness: a running copy keeps touching its lock, so that where the owner's
// process cannot be seen, the lock is only taken over once the owner has stopped refreshing it.
#include "shell/SingleInstanceLock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarabead;
using namespace std::chrono_literals;

class SingleInstanceLockTest : public QObject {
    Q_OBJECT
  private slots:
    void theOwnerKeepsItsLockFresh() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tarabead.lock"));
        SingleInstanceLock lock(path, 50ms);
        QCOMPARE(lock.TryAcquire(), SingleInstanceLock::Result::Acquired);

        // Make the lock look an hour old, as if its owner had died long ago.
        const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).lastModified().toUTC() > old.addSecs(3000), 2000);
    }

    void aSecondLockOnTheSameFileIsRefused() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tarabead.lock"));
        SingleInstanceLock first(path);
        SingleInstanceLock second(path);
        QCOMPARE(first.TryAcquire(), SingleInstanceLock::Result::Acquired);
        QCOMPARE(second.TryAcquire(), SingleInstanceLock::Result::HeldByAnotherCopy);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceLockTest)
#include "SingleInstanceLock_test.moc"
