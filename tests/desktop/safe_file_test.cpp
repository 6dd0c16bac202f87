/*
 * Checks that a file is either replaced completely or left exactly as it was. A ScratchFolder sets
 * up a folder in a given state, such as writable, full or read-only, and SafeFile then goes
 * through Open, Write and Commit on a file in it. Afterwards the target's content and the folder's
 * list of names are compared with what they should be. The one-call WriteFileSafely is held to the
 * same results.
 */
#include "safe_file.h"
#include "scratch_folder.h"

#include <QTest>

#include <optional>

using namespace velmora;

using Step = SafeFile::Error::Step;
using State = ScratchFolder::State;

// Qt Test carries column values by their meta-type, so these types are declared at global scope,
// before the first addColumn that uses them.
Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

const QString kTarget = QStringLiteral("review.csv");
const QByteArray kOld = "No.,Exercise\r\n1,(3-i) x (-2+5i)\r\n";

} // namespace

class SafeFileTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheWholeFile_data();
    void writesTheWholeFile();
    void failureLeavesTheTargetAsItWas_data();
    void failureLeavesTheTargetAsItWas();
    void droppedBeforeCommitLeavesTheTargetAsItWas();
};

void SafeFileTest::writesTheWholeFile_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<std::optional<QByteArray>>("before");
    // Each chunk is one Write call, and the file must end up as all of them joined. An empty
    // "before" means that the folder starts without the target.
    QTest::addColumn<QByteArrayList>("chunks");

    // The usual save, and a replaced file keeps nothing of what it held.
    QTest::newRow("a new file") << State::Writable << std::optional<QByteArray>() << QByteArrayList{"a,b\r\n"};
    QTest::newRow("a longer file replaced")
        << State::Writable << std::optional<QByteArray>(kOld) << QByteArrayList{kOld + kOld, "tail"};
    QTest::newRow("a shorter file replaced")
        << State::Writable << std::optional<QByteArray>(kOld) << QByteArrayList{"x"};
    // Streamed in pieces, empty ones among them.
    QTest::newRow("chunks") << State::Writable << std::optional<QByteArray>() << QByteArrayList{"one", "", "two\r\n"};
    // What fits on a nearly full disk is written, not refused for the old file's room.
    QTest::newRow("fits on a nearly full disk")
        << State::NearlyFull << std::optional<QByteArray>(kOld) << QByteArrayList{QByteArray(4000, 'n')};
}

void SafeFileTest::writesTheWholeFile()
{
    QFETCH(State, state);
    QFETCH(std::optional<QByteArray>, before);
    QFETCH(QByteArrayList, chunks);

    ScratchFolder folder(state, before ? QMap<QString, QByteArray>{{kTarget, *before}} : QMap<QString, QByteArray>{});
    // A non-empty Skip() text ends the row as skipped, with that text as its message, before
    // SafeFile is used.
    if (!folder.Skip().isEmpty())
        QSKIP(qPrintable(folder.Skip()));

    SafeFile file(folder.FilePath(kTarget));
    QVERIFY(file.Open());
    for (const QByteArray& chunk : chunks)
        QVERIFY(file.Write(chunk));
    QVERIFY(file.Commit());
    QVERIFY(!file.Failure());
    QCOMPARE(folder.Content(kTarget), std::optional<QByteArray>(chunks.join()));
    // The target must be the only name in the folder, so a helper file left behind after Commit
    // fails the row.
    QCOMPARE(folder.Names(), QStringList{kTarget});

    // The one-call form, over the file just written.
    QCOMPARE(WriteFileSafely(folder.FilePath(kTarget), "again").has_value(), false);
    QCOMPARE(folder.Content(kTarget), std::optional<QByteArray>("again"));
}

void SafeFileTest::failureLeavesTheTargetAsItWas_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<std::optional<QByteArray>>("before");
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<Step>("step");

    const std::optional<QByteArray> old(kOld);
    const std::optional<QByteArray> none;
    // The user said Yes to replacing a file on a disk without room: the old file must survive.
    QTest::newRow("full disk, a file replaced") << State::Full << old << QByteArrayList{"new"} << Step::Write;
    QTest::newRow("full disk, a new file") << State::Full << none << QByteArrayList{"new"} << Step::Write;
    // The disk takes the first part of one write and then is full: no error from that write itself.
    QTest::newRow("disk full within a write")
        << State::NearlyFull << old << QByteArrayList{QByteArray(100000, 'x')} << Step::Write;
    // The 4000 bytes that fit in this state in the test above leave room for the first 3000; the
    // second 3000 bring the total to 6000 and must fail.
    QTest::newRow("disk full at a later chunk")
        << State::NearlyFull << old << QByteArrayList{QByteArray(3000, 'x'), QByteArray(3000, 'y')} << Step::Write;
    // The failure is expected at Open even though the target already exists, so a folder that
    // takes no new file is noticed before any data is handed over.
    QTest::newRow("read-only folder, a file replaced") << State::ReadOnly << old << QByteArrayList{"new"} << Step::Open;
    QTest::newRow("read-only folder, a new file") << State::ReadOnly << none << QByteArrayList{"new"} << Step::Open;
    QTest::newRow("missing folder") << State::Missing << none << QByteArrayList{"new"} << Step::Open;
}

void SafeFileTest::failureLeavesTheTargetAsItWas()
{
    QFETCH(State, state);
    QFETCH(std::optional<QByteArray>, before);
    QFETCH(QByteArrayList, chunks);
    QFETCH(Step, step);

    ScratchFolder folder(state, before ? QMap<QString, QByteArray>{{kTarget, *before}} : QMap<QString, QByteArray>{});
    if (!folder.Skip().isEmpty())
        QSKIP(qPrintable(folder.Skip()));
    // Taken before SafeFile touches the folder, so the comparisons below catch both a leftover
    // file and a lost one.
    const QStringList names = folder.Names();

    SafeFile file(folder.FilePath(kTarget));
    bool written = file.Open();
    // Write stands on the left of &&, so each chunk is still offered after an earlier failure,
    // while written stays false once any step has failed.
    for (const QByteArray& chunk : chunks)
        written = file.Write(chunk) && written;
    QVERIFY(!written);
    // Once failed, nothing more is taken and nothing replaces the target.
    QVERIFY(!file.Write("more"));
    QVERIFY(!file.Commit());

    QVERIFY(file.Failure());
    // The first failure has to stick: in a missing folder the step is still Open after the later
    // Write and Commit calls were refused too. The QVERIFY above leaves the function when there is
    // no error, so Failure() holds a value here.
    QCOMPARE(file.Failure()->step, step);
    QCOMPARE(file.Failure()->reason, folder.Reason());
    QCOMPARE(folder.Content(kTarget), before);
    QCOMPARE(folder.Names(), names);

    // The chunks go in as one block this time, so the row with two pieces of 3000 becomes a single
    // write of 6000 bytes and must fail at the same step.
    const std::optional<SafeFile::Error> again = WriteFileSafely(folder.FilePath(kTarget), chunks.join());
    QVERIFY(again);
    QCOMPARE(again->step, step);
    QCOMPARE(again->reason, folder.Reason());
    QCOMPARE(folder.Content(kTarget), before);
    QCOMPARE(folder.Names(), names);
}

void SafeFileTest::droppedBeforeCommitLeavesTheTargetAsItWas()
{
    ScratchFolder folder(State::Writable, {{kTarget, kOld}});
    {
        // The inner block ends the life of file before the checks, so its destructor runs with
        // data written but no Commit. The old content must still be there and "half" must leave no
        // file behind.
        SafeFile file(folder.FilePath(kTarget));
        QVERIFY(file.Open());
        QVERIFY(file.Write("half"));
    }
    QCOMPARE(folder.Content(kTarget), std::optional<QByteArray>(kOld));
    QCOMPARE(folder.Names(), QStringList{kTarget});
}

// Runs with a core application object but without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(SafeFileTest)
#include "safe_file_test.moc"
