#pragma once
// A link label: blue underlined text on silver, green while hovered or
// focused, red while the left button is held. Its fixed target opens when
// the left button is released over it.
#include <QUrl>
#include <QWidget>
#include <functional>

namespace zorvane {

class HyperLink : public QWidget {
    Q_OBJECT
public:
    using Opener = std::function<bool(const QUrl&)>;

    HyperLink(const QString& text, const QUrl& target, QWidget* parent);

    // The desktop's handler by default; a failure to open is ignored.
    void SetOpener(Opener opener) { opener_ = std::move(opener); }
    // Opens the target, as a click does (a screen reader's action).
    void Open();

    QString text() const { return text_; }
    QUrl target() const { return target_; }
    QColor CurrentColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString text_;
    QUrl target_;
    Opener opener_;
    bool hovered_ = false;
    bool pressed_ = false;
};

} // namespace zorvane
