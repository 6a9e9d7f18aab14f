#pragma once
// A label that reacts to the mouse as the old picture boxes and labels
// did: a click (press and release over it) and the point where the button
// was released, for the calendar's cells and the colour pictures.

#include <QLabel>
#include <QPoint>

class EtiquetaPulsable : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaPulsable(QWidget* padre = nullptr);

    // The ground and text colours.
    void fijaColores(const QColor& fondo, const QColor& texto);
    QColor colorFondo() const;
    QColor colorTexto() const;

signals:
    void pulsada();
    // A mouse button was released at this point of the label.
    void soltadaEn(QPoint punto);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    bool m_pulsando = false;
};
