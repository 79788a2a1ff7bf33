/*
 * Shows a report one page at a time and lets the user turn pages, zoom, print and export it. Page
 * changes and scale changes both end in RenderPage, which paints the current page into image_; the
 * canvas merely copies that image when the widget repaints. Nothing can be rendered until a scale
 * is known, and by default that comes from the first resize of the scroll viewport, caught by the
 * event filter. Printing and export bypass the image and paint the document anew on their own
 * device.
 */
#include "platform/report/ReportPreview.h"

#include "platform/interaction/MessageBoxService.h"
#include "platform/report/ReportOutput.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {
namespace {

constexpr double kUnitsPerInch = 720;
constexpr int kPageGap = 12; // pixels of grey around the page

QString ErrorText(const char* key, const ReportError& error)
{
    // The three texts go in with a single arg() call, so a "%1" inside a description or a path is
    // not taken for a placeholder.
    return QStringLiteral("%1\n\n%2\n\n%3\n").arg(LoadUiText(key), error.description, error.source);
}

} // namespace

// The grey field with the page image in its middle.
class ReportPreview::Canvas : public QWidget {
public:
    explicit Canvas(ReportPreview* owner) : QWidget(owner), owner_(owner)
    {
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Dark);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Null until the first successful pass through RenderPage; then just the dark background
        // shows.
        const QImage& image = owner_->PageImage();
        if (image.isNull())
            return;
        QPainter painter(this);
        const QPoint at((width() - image.width()) / 2, kPageGap);
        painter.fillRect(QRect(at + QPoint(3, 3), image.size()), QColor(0, 0, 0, 80));
        painter.drawImage(at, image);
    }

private:
    ReportPreview* owner_;
};

// Builds the controls and the scrolled canvas but paints no page: scale_ is still 0 here. The
// widgets are created in the order of the tab chain, and the document must already be laid out far
// enough to give its page count.
ReportPreview::ReportPreview(const ReportDocument* document, QWidget* parent)
    : QWidget(parent), document_(document)
{
    const auto tool = [&](QStyle::StandardPixmap icon, const char* key) {
        auto* button = new QToolButton(this);
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(LoadUiText(key));
        button->setAccessibleName(LoadUiText(key));
        button->setAutoRaise(true);
        return button;
    };
    first_ = tool(QStyle::SP_MediaSkipBackward, "IDS_S_REPORT_FIRST_PAGE");
    previous_ = tool(QStyle::SP_MediaSeekBackward, "IDS_S_REPORT_PREV_PAGE");
    next_ = tool(QStyle::SP_MediaSeekForward, "IDS_S_REPORT_NEXT_PAGE");
    last_ = tool(QStyle::SP_MediaSkipForward, "IDS_S_REPORT_LAST_PAGE");
    auto* pageLabel = new QLabel(LoadUiText("IDS_S_REPORT_PAGE"), this);
    pageBox_ = new QSpinBox(this);
    pageBox_->setRange(1, std::max(1, document_->PageCount()));
    // Typing 12 reports 12 once the entry is finished, instead of rendering page 1 on the way.
    pageBox_->setKeyboardTracking(false);
    pageLabel->setBuddy(pageBox_);
    pageCount_ = new QLabel(FormatUiText(LoadUiText("IDS_S_REPORT_PAGE_OF"), {document_->PageCount()}), this);
    auto* zoomLabel = new QLabel(LoadUiText("IDS_S_REPORT_ZOOM"), this);
    zoomBox_ = new QComboBox(this);
    // The negative values mark the two fit modes, which the handler below tells apart from real
    // zoom factors. SetFit relies on their places, width at index 0 and page at index 1.
    zoomBox_->addItem(LoadUiText("IDS_S_REPORT_FIT_WIDTH"), -1.0);
    zoomBox_->addItem(LoadUiText("IDS_S_REPORT_FIT_PAGE"), -2.0);
    for (int percent : {50, 75, 100, 125, 150, 200})
        zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    zoomLabel->setBuddy(zoomBox_);
    print_ = new QPushButton(LoadUiText("IDS_S_REPORT_PRINT"), this);
    export_ = new QPushButton(LoadUiText("IDS_S_REPORT_EXPORT_PDF"), this);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 4);
    for (QWidget* w :
         std::initializer_list<QWidget*>{first_, previous_, pageLabel, pageBox_, pageCount_, next_, last_})
        bar->addWidget(w);
    bar->addSpacing(16);
    bar->addWidget(zoomLabel);
    bar->addWidget(zoomBox_);
    bar->addStretch(1);
    bar->addWidget(print_);
    bar->addWidget(export_);

    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    canvas_ = new Canvas(this);
    scroll_->setWidget(canvas_);
    // RenderPage sizes the canvas itself; a resizable widget would be stretched by the scroll area
    // instead.
    scroll_->setWidgetResizable(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);
    setFocusProxy(scroll_);
    // The fit follows the room the view has, which the layout settles after the preview's own resize.
    scroll_->viewport()->installEventFilter(this);

    connect(first_, &QToolButton::clicked, this, [this] { SetCurrentPage(0); });
    connect(previous_, &QToolButton::clicked, this, [this] { SetCurrentPage(page_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { SetCurrentPage(page_ + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { SetCurrentPage(document_->PageCount() - 1); });
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int value) { SetCurrentPage(value - 1); });
    // activated fires for the user's choice only, so SetFit can move the box without being called
    // again.
    connect(zoomBox_, &QComboBox::activated, this, [this](int index) {
        const double value = zoomBox_->itemData(index).toDouble();
        if (value == -1.0)
            SetFit(Fit::Width);
        else if (value == -2.0)
            SetFit(Fit::Page);
        else
            SetZoom(value);
    });
    connect(print_, &QPushButton::clicked, this, [this] { Print(); });
    connect(export_, &QPushButton::clicked, this, [this] { ExportPdf(); });
    UpdateControls();
}

void ReportPreview::SetCurrentPage(int page)
{
    // Callers may pass page_ - 1 or page_ + 1 unchecked: with 12 pages, 12 becomes 11 and -1
    // becomes 0. An empty report stays at 0.
    page = std::clamp(page, 0, std::max(0, document_->PageCount() - 1));
    // While there is no image the same page still goes through, so a first call is not lost.
    if (page == page_ && !image_.isNull())
        return;
    page_ = page;
    RenderPage();
    scroll_->verticalScrollBar()->setValue(0);
    UpdateControls();
    emit pageChanged(page_);
}

void ReportPreview::SetZoom(double factor)
{
    // Leaving fit mode keeps later resizes from replacing the chosen factor.
    fit_ = Fit::None;
    zoom_ = std::clamp(factor, 0.1, 8.0);
    UpdateScale();
}

void ReportPreview::SetFit(Fit fit)
{
    fit_ = fit;
    zoomBox_->setCurrentIndex(fit == Fit::Page ? 1 : 0);
    UpdateScale();
}

// Works out scale_ from the zoom or the viewport's room and renders again only if it changed. It
// runs on each viewport resize, so the early return spares a repaint of the page when a fixed zoom
// is in force.
void ReportPreview::UpdateScale()
{
    const QSizeF page = document_->PageSize();
    if (page.isEmpty())
        return;
    // On a 96 dpi screen this is 96 / 720 = 0.133 pixels per unit, so a page 6120 units (8.5
    // inches) wide takes 816 pixels at zoom 1.
    const double screen = logicalDpiX() / kUnitsPerInch;
    // The gap is taken off both sides: a viewport 840 pixels wide leaves 816 for the page.
    const QSize room = scroll_->viewport()->size() - QSize(2 * kPageGap, 2 * kPageGap);
    double scale = zoom_ * screen;
    if (fit_ == Fit::Width)
        scale = room.width() / page.width();
    else if (fit_ == Fit::Page)
        scale = std::min(room.width() / page.width(), room.height() / page.height());
    // A viewport smaller than the two gaps gives a negative room; the floor keeps the scale
    // positive, as RenderPage needs.
    scale = std::max(scale, 0.02);
    if (std::abs(scale - scale_) < 1e-6 && !image_.isNull())
        return;
    scale_ = scale;
    RenderPage();
}

void ReportPreview::RenderPage()
{
    if (scale_ <= 0 || document_->PageCount() == 0)
        return;
    const QSizeF page = document_->PageSize();
    const qreal ratio = devicePixelRatioF();
    // The image holds physical pixels while the painter works in logical ones: at ratio 2 a page
    // 816 wide gets 1632 pixels, yet PaintPage still receives the plain scale_.
    QImage image((page * scale_ * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents, so the paper has to be filled before painting.
    image.fill(Qt::white);
    {
        // The painter must end before the image is moved into image_, hence the block.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        ReportError error;
        if (!document_->PaintPage(page_, painter, scale_, &error) && !failed_) {
            // One box, not one per repaint.
            failed_ = true;
            ShowErrorBox(ErrorText("IDS_S_FAIL_READ_REPORT_DB", error));
        }
    }
    image_ = std::move(image);
    const QSize logical = (page * scale_).toSize();
    // At least as wide as the viewport, so a narrow page has grey on both sides; the height is the
    // page plus a gap above and below.
    canvas_->resize(std::max(logical.width() + 2 * kPageGap, scroll_->viewport()->width()),
                    logical.height() + 2 * kPageGap);
    canvas_->update();
}

void ReportPreview::UpdateControls()
{
    const int count = document_->PageCount();
    first_->setEnabled(page_ > 0);
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < count);
    last_->setEnabled(page_ + 1 < count);
    // Without the blocker, setValue would come back into SetCurrentPage through valueChanged.
    const QSignalBlocker block(pageBox_);
    pageBox_->setValue(page_ + 1);
}

bool ReportPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) {
        UpdateScale();
        // UpdateScale leaves the canvas alone when the scale is unchanged, so a widened viewport
        // is filled here.
        if (!image_.isNull())
            canvas_->resize(std::max(canvas_->width(), scroll_->viewport()->width()), canvas_->height());
    }
    return QWidget::eventFilter(watched, event);
}

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        SetCurrentPage(page_ + 1);
        return;
    case Qt::Key_PageUp:
        SetCurrentPage(page_ - 1);
        return;
    case Qt::Key_Home:
        // Only Ctrl+Home and Ctrl+End turn pages; the plain keys go on to the base class.
        if (event->modifiers() & Qt::ControlModifier) {
            SetCurrentPage(0);
            return;
        }
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            SetCurrentPage(document_->PageCount() - 1);
            return;
        }
        break;
    default:
        break;
    }
    if (event->matches(QKeySequence::Print)) {
        Print();
        return;
    }
    QWidget::keyPressEvent(event);
}

// False means either that the dialog was cancelled, which shows no box, or that printing failed,
// which does.
bool ReportPreview::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(*document_, printer);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, std::max(1, document_->PageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ReportError error;
    if (!PrintReport(*document_, printer, &error)) {
        ShowErrorBox(ErrorText("IDS_S_FAIL_PRINT", error));
        return false;
    }
    return true;
}

bool ReportPreview::ExportPdf()
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.filter = LoadUiText("IDS_S_PDF_FILE_FILTER");
    // An empty path counts as a cancelled dialog and ends quietly, with no error box.
    const QString path = Messages().AskFilePath(request);
    if (path.isEmpty())
        return false;
    ReportError error;
    if (!ExportReportPdf(*document_, path, &error)) {
        ShowErrorBox(ErrorText("IDS_S_FAIL_CREATE_FILE", error));
        return false;
    }
    return true;
}

} // namespace platform
