// A report box of the result window: a read-only rich-text box that shows its report like a page.
#pragma once

#include <QTextEdit>

namespace tarabead {

/// Shows a report on a light page whatever the desktop's palette, the text in a centred column
/// of comfortable reading width (about ColumnCharacters characters of prose) however wide the
/// box; a narrower box wraps the text at its own width.
class ReportBox final : public QTextEdit {
    Q_OBJECT

  public:
    static constexpr int ColumnCharacters = 80;

    explicit ReportBox(QWidget* parent = nullptr);

    /// The page and the ink for text without a colour of its own.
    static const QColor Page;
    static const QColor Ink;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void FitColumn();
};

}  // namespace tarabead
