#include "tapplication.h"

#include "caption_fit.h"
#include "platform_start.h"
#include "scale_factors.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QResource>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <utility>

namespace velmora {

bool RequireDerivedFormResource = false;
TApplication* Application = nullptr;

namespace {

std::terminate_handler previousTerminateHandler = nullptr;

[[noreturn]] void ReportUncaughtException()
{
    if (const std::exception_ptr uncaught = std::current_exception()) {
        try {
            std::rethrow_exception(uncaught);
        } catch (const std::exception& error) {
            std::fputs(error.what(), stderr);
            std::fputc('\n', stderr);
            std::_Exit(EXIT_FAILURE);
        } catch (...) {
        }
    }
    if (previousTerminateHandler)
        previousTerminateHandler();
    std::abort();
}

// uic's font element knows no pixel height, so a stored layout gives a control's font height
// in pixels as the control's dynamic property of this name.
constexpr char kFontPixelSize[] = "fontPixelSize";

void ApplyFontPixelSizes(QWidget& form)
{
    for (QWidget* control : form.findChildren<QWidget*>()) {
        const QVariant pixelSize = control->property(kFontPixelSize);
        if (!pixelSize.isValid())
            continue;
        QFont font = control->font();
        font.setPixelSize(pixelSize.toInt());
        control->setFont(font);
    }
}

// The layout's sizes were drawn for a narrower default face than many platforms have. The
// captions of labels and check boxes never change, so one that would be cut off at its stored
// width gets its fitting font once (FitCaption), keeping the face and the control's geometry.
// Buttons fit their captions themselves, whenever they paint (TButton).
void TightenCaptionsToFit(QWidget& form)
{
    for (QWidget* control : form.findChildren<QWidget*>()) {
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(control))
            caption = label->text();
        else if (auto* box = qobject_cast<QCheckBox*>(control))
            caption = box->text();
        else
            continue;
        control->ensurePolished();
        // Set only when it differs, so that a control which fits keeps inheriting its font.
        const auto use = [control](const QFont& font) {
            if (font != control->font())
                control->setFont(font);
        };
        use(FitCaption(control->font(), caption, control->width(), [control, &use](const QFont& font) {
            use(font);
            return control->sizeHint().width();
        }));
    }
}

// Qt reads the environment and starts its platform as the application object is made.
int& PrepareQtStart(int& argc, char** argv)
{
    const QString program = ProgramName(argc, argv);
    for (const QString& line : IgnoreUnusableScaleFactors(program) + IgnoreUnusableFontDpi(program))
        std::fputs((line + u'\n').toLocal8Bit().constData(), stderr);
    return WatchPlatformStart(argc, argv);
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(PrepareQtStart(argc, argv), argv)
{
    EndPlatformStartWatch();
    RefuseScreensQtCannotPaint(ProgramName(argc, argv));
    Application = this;
    previousTerminateHandler = std::set_terminate(ReportUncaughtException);
}

TApplication::~TApplication()
{
    for (auto form = forms_.rbegin(); form != forms_.rend(); ++form)
        delete form->data();
    std::set_terminate(previousTerminateHandler);
    Application = nullptr;
}

void TApplication::Initialize()
{
    // The icon's images are stored decoded, as premultiplied 32-bit ARGB squares named after
    // their side: copying them costs a fraction of decoding PNGs, which under X11 would all be
    // needed at the first show anyway, for the window manager's list of icon sizes.
    QIcon icon;
    QDirIterator images(QStringLiteral(":/MAINICON"));
    while (images.hasNext()) {
        const QResource resource(images.next());
        const int side = QFileInfo(resource.fileName()).baseName().toInt();
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        const QByteArray pixels = resource.uncompressedData();
        if (image.isNull() || pixels.size() != image.sizeInBytes())
            continue;
        std::memcpy(image.bits(), pixels.constData(), static_cast<std::size_t>(pixels.size()));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    setWindowIcon(icon);
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->show();
    exec();
}

TForm* TApplication::MainForm() const { return mainForm_; }

void TApplication::Adopt(TForm* form)
{
    forms_.emplace_back(form);
    if (!mainForm_)
        mainForm_ = form;
}

void TApplication::CompleteStoredLayout(TForm& form)
{
    ApplyFontPixelSizes(form);
    TightenCaptionsToFit(form);
}

} // namespace velmora
