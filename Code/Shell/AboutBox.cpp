/*
 * Builds the About dialog in its constructor: the mark, the product name and version, the purpose,
 * the contact links and a browser with the notices read from a resource, over a Close button.
 * Links from both the contact label and the notices go through systemActions().open, so the
 * recorder set by the environment variable catches them as well. The name, version and addresses
 * are read from ProductIdentity when the box is made, so they are empty unless LoadProductIdentity
 * has run before.
 */
#include "Shell/AboutBox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "Common/ApplicationTitle.h"
#include "Platform/ArtPictures.h"
#include "Platform/SystemActions.h"
#include "Shell/ProductIdentity.h"

namespace {

const QSize MarkSize(64, 64);

QString Notices() {
    QFile file(QStringLiteral(":/Shell/ThirdPartyNotices.html"));
    // A missing or unreadable resource gives an empty notices pane instead of an error.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString Link(const QString& target, const QString& text) {
    // Both the target and the text are escaped, so an address holding '&', '<' or '"' cannot break
    // the link markup.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped());
}

// Links leave the program the way the web and mail commands do.
void OpenLink(const QString& target) {
    systemActions().open(target);
}

}  // namespace

TFrmAbout::TFrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(QCoreApplication::translate("AboutBox", "About %1").arg(ApplicationTitle()));
    setAccessibleName(windowTitle());
    resize(540, 460);

    imgMark = new QLabel(this);
    imgMark->setObjectName("imgMark");
    imgMark->setPixmap(ArtPixmap(QStringLiteral("Movarin"), MarkSize));
    // The fixed size matches the pixmap size, so the layout neither stretches nor squeezes the
    // mark.
    imgMark->setFixedSize(MarkSize);

    lblProduct = new QLabel(ProductIdentity.ProductName + u' ' + ProductIdentity.VersionText, this);
    lblProduct->setObjectName("lblProduct");
    QFont title = lblProduct->font();
    title.setPixelSize(22);
    title.setBold(true);
    lblProduct->setFont(title);

    lblPurpose = new QLabel(
        QCoreApplication::translate("AboutBox", "Converts a list of video files, each trimmed as you choose, into MP4, 3GPP and 3GPP2 "
                       "files for phones and portable players."),
        this);
    lblPurpose->setObjectName("lblPurpose");
    lblPurpose->setWordWrap(true);

    lblContact = new QLabel(this);
    lblContact->setObjectName("lblContact");
    // The link opens the mail program with the "mailto:" address, while the label shows only the
    // bare support address as its text.
    const QString mail = QStringLiteral("mailto:") + ProductIdentity.SupportAddress;
    lblContact->setText(Link(ProductIdentity.HomePageAddress, ProductIdentity.HomePageAddress) +
                        QStringLiteral(" &nbsp;·&nbsp; ") + Link(mail, ProductIdentity.SupportAddress));
    // Without these flags the rich-text label draws its links but reacts to neither clicks nor
    // keys.
    lblContact->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // linkActivated hands over the href as a string, which OpenLink takes as it is.
    connect(lblContact, &QLabel::linkActivated, this, &OpenLink);

    txtNotices = new QTextBrowser(this);
    txtNotices->setObjectName("txtNotices");
    txtNotices->setAccessibleName(QCoreApplication::translate("AboutBox", "Notices of the libraries Movarin uses"));
    // With links not opened by the browser itself, a click does not replace the notices with the
    // target; anchorClicked still fires and the lambda below passes the URL on.
    txtNotices->setOpenLinks(false);
    txtNotices->setHtml(Notices());
    connect(txtNotices, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { OpenLink(url.toString()); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName("btnClose");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The box opens on Close, as a message box opens on its button: Enter
    // closes it, and a screen reader starts at the button, not at a link.
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setDefault(true);
    close->setFocus();

    auto* heading = new QVBoxLayout;
    heading->setSpacing(4);
    heading->addWidget(lblProduct);
    heading->addWidget(lblPurpose);
    heading->addWidget(lblContact);
    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    // AlignTop keeps the mark at the top when the three heading lines are taller than it.
    top->addWidget(imgMark, 0, Qt::AlignTop);
    top->addLayout(heading, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // Stretch 1 gives the notices all the height the dialog gains beyond its contents.
    layout->addWidget(txtNotices, 1);
    layout->addWidget(buttons);
}
