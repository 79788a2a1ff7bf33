#pragma once

#include "platform/report/ReportDocument.h"

#include <QImage>
#include <QWidget>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolButton;
class QPushButton;

namespace platform {

// The report preview: one page at a time in a scrolled view, with page
// navigation, zoom, print and PDF export. Only the page shown is painted,
// into one image kept for repaints; a report of thousands of pages costs
// no more than one.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    // The document is not owned and must outlive the preview.
    explicit ReportPreview(const ReportDocument* document, QWidget* parent = nullptr);

    int CurrentPage() const { return page_; } // from 0
    void SetCurrentPage(int page);
    // Layout units (1/720 inch) to screen pixels; 0 after a fit choice until laid out.
    double Scale() const { return scale_; }
    enum class Fit { None, Width, Page };
    void SetZoom(double factor); // 1.0 = the page's real size on the screen
    void SetFit(Fit fit);

    // The commands of the buttons (also for tests).
    bool Print();
    bool ExportPdf();

    // The image of the page shown (empty before the first paint).
    const QImage& PageImage() const { return image_; }

signals:
    void pageChanged(int page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Canvas;
    void UpdateScale();
    void RenderPage();
    void UpdateControls();

    const ReportDocument* document_;
    int page_ = 0;
    double zoom_ = 1.0;
    Fit fit_ = Fit::Width;
    double scale_ = 0;
    QImage image_;
    bool failed_ = false;

    QToolButton* first_;
    QToolButton* previous_;
    QSpinBox* pageBox_;
    QLabel* pageCount_;
    QToolButton* next_;
    QToolButton* last_;
    QComboBox* zoomBox_;
    QPushButton* print_;
    QPushButton* export_;
    QScrollArea* scroll_;
    Canvas* canvas_;
};

} // namespace platform
