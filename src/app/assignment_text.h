#pragma once

#include "practice/assignment.h"
#include "practice/assignment_file.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <string>

namespace velmora {

// The assignment file as the command line meets it.
class AssignmentText {
    Q_DECLARE_TR_FUNCTIONS(AssignmentText)

public:
    // What is wrong, as one line without an end: "<name>:<line>: '<field>': <why>", the line
    // and the field left out where the problem has none.
    static QString ErrorLine(const QString& name, const practice::AssignmentError& error);

    // The assignment in the file at `path`; or none, and `error` set to the line that says
    // why (ErrorLine, or that the file cannot be read). `checksum`, when given, is set to
    // "sha256:" and the hex SHA-256 of the file's bytes, as its results name it.
    static std::optional<practice::Assignment> Load(const QString& path, QString& error,
                                                    std::string* checksum = nullptr);
};

} // namespace velmora
