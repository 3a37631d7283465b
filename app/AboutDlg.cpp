#include "AboutDlg.h"

#include "ResourceImages.h"
#include "MakerWebAddress.h"
#include "Profile.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const QString kMakerSite = QStringLiteral("https://%1/").arg(QString::fromLatin1(kMakerWebAddress));
}

CAboutDlg::CAboutDlg(const fw::Profile* profile, QWidget* parent) : fw::Dialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("About VovEdez Sorvane"));

    auto* icon = new QLabel(this);
    icon->setPixmap(ApplicationIcon().pixmap(48, 48));
    auto* title = new QLabel(QStringLiteral("VovEdez Sorvane"), this);
    auto* subtitle = new QLabel(QStringLiteral("Selection of fan-coil units and priced offers"), this);
    auto* version = registerControl(IDC_VERSION, new QLabel(this));
    auto* link = registerControl(IDC_LINK, new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(kMakerSite), this));
    link->setTextFormat(Qt::RichText);
    link->setOpenExternalLinks(true);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    registerControl(1, buttons->button(QDialogButtonBox::Ok));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    for (QLabel* label : {title, subtitle, version, link})
        texts->addWidget(label);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // A fixed dialog: its size follows its contents; it cannot be resized or maximised.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);

    if (profile)
        version->setText(profile->GetProfileString(QStringLiteral("Settings"), QStringLiteral("Version")));
}
