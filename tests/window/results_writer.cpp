// Writes one large results file again and again into FOLDER, each through ResultsDelivery,
// and prints a line once each is in place: the tests kill it with SIGKILL in mid-write.
//
//   results_writer FOLDER

#include "practice/assignment_results.h"
#include "results_delivery.h"

#include <QDateTime>
#include <QString>

#include <cstdio>
#include <string>

#include <unistd.h>

int main(int argc, char** argv)
{
    using namespace velmora;
    using namespace velmora::practice;
    if (argc != 2) {
        std::fputs("usage: results_writer FOLDER\n", stderr);
        return 2;
    }
    AssignmentResults results;
    results.pupil = "Ann";
    results.finished = "2027-01-04T10:15:00+01:00";
    results.title = "Week 3";
    results.assignmentChecksum = Sha256Text("format = 1\n");
    results.seed = 7;
    // Large enough that a write takes a while: a hundred answers of 20 kB each.
    for (int i = 0; i < 100; ++i)
        results.rows.push_back({"cartesian.add", 1, "1,2;3,4", "(1 + 2i) + (3 + 4i)", std::string(20000, 'x'), "",
                                ResultVerdict::Unreadable, std::nullopt, 0, 1000});
    const std::string text = WriteResults(results);
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    const QString base = ResultsDelivery::BaseName(results.title, QString::fromStdString(results.pupil),
                                                   QDateTime::currentDateTime());
    while (true) {
        const ResultsDelivery::Delivery delivery = ResultsDelivery::Write(QString::fromLocal8Bit(argv[1]), base, bytes);
        if (!delivery.reason.isEmpty()) {
            std::fprintf(stderr, "results_writer: %s\n", qPrintable(delivery.reason));
            return 1;
        }
        const QByteArray line = delivery.path.toLocal8Bit() + '\n';
        if (::write(STDOUT_FILENO, line.constData(), static_cast<std::size_t>(line.size())) != line.size())
            return 1;
    }
}
