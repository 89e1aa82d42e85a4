#pragma once
// The program-wide objects and the windows a batch needs, made for one test
// and freed again when it ends: the main window with its output folder and
// after-batch choices, the Options dialog and the progress dialog.
#include <QString>

class ConvertingProgram {
public:
    ConvertingProgram(const QString& outputFolder, bool showFolder);
    ~ConvertingProgram();
    ConvertingProgram(const ConvertingProgram&) = delete;
    ConvertingProgram& operator=(const ConvertingProgram&) = delete;
};
