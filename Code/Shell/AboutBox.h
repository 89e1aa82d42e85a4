#pragma once
// The About box: the product's name and version, what it does, and the
// notices the libraries it uses ask for, with where their sources are.
// Links open with the desktop's default handler.
#include <QDialog>

class QLabel;
class QTextBrowser;

class TFrmAbout : public QDialog {
public:
    explicit TFrmAbout(QWidget* parent = nullptr);

    QLabel* imgMark;
    QLabel* lblProduct;  // product name and version
    QLabel* lblPurpose;
    QLabel* lblContact;  // home page and support address
    QTextBrowser* txtNotices;
};
