/*
 * Builds and runs a window made of a column of large rows. ponFilas turns each Fila into a
 * FilaVentana that paints itself from a Forma and reports a click or key through a callback to
 * elige, which stores the row's value and closes the dialog. Widgets and values sit in two vectors
 * under the same index, so they must be filled and cleared together. Measures are kept in twips
 * and turned into pixels only when placing or painting.
 */
#include "ribbon/ventana_filas.h"

#include "ribbon/cinta_tabla.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <functional>

namespace filas {

namespace {

constexpr int px(int twips) { return cinta::aPixeles(twips); }

// One row: frame, picture and text in one focusable widget.
class FilaVentana : public QWidget {
public:
    FilaVentana(const Forma& forma, const Fila& f, std::function<void()> elegir, QWidget* padre)
        : QWidget(padre), m_forma(forma), m_fila(f), m_elegir(std::move(elegir)) {
        // A greyed row takes no focus, so the arrow keys pass over it and ponFilas does not start
        // on it.
        setFocusPolicy(f.activa ? Qt::StrongFocus : Qt::NoFocus);
        setEnabled(f.activa);
        setAccessibleName(f.texto);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), m_fila.fondo);
        p.setPen(hasFocus() ? QPen(Qt::black, 2) : QPen(Qt::black, 1));
        // drawRect draws its right and bottom edges one pixel beyond the rectangle, so without the
        // adjustment they would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // Left positions in Forma count from the window's edge, but painting starts at the row's
        // own corner, hence the subtraction: the submenu's picture at 240 in a frame at 120 is
        // drawn 120 twips in. The drops are already relative to the row.
        const QRect dibujo(px(m_forma.izquierdaDibujo - m_forma.izquierdaMarco), px(m_forma.bajadaDibujo),
                           px(m_forma.anchoDibujo), px(m_forma.altoDibujo));
        m_forma.impresora ? pintaImpresora(p, dibujo) : pintaHoja(p, dibujo);
        QFont f(QStringLiteral("Verdana"));
        f.setPointSizeF(15.75);
        p.setFont(f);
        p.setPen(isEnabled() ? m_fila.tinta : QColor(128, 128, 128));
        const QRect texto(px(m_forma.izquierdaTexto - m_forma.izquierdaMarco), px(m_forma.bajadaTexto),
                          px(m_forma.anchoTexto), px(m_forma.altoTexto));
        p.drawText(texto, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_fila.texto);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The release also arrives when the pointer has left the pressed row, so dragging off the
        // row cancels the click.
        if (rect().contains(e->position().toPoint()))
            m_elegir();
    }
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            m_elegir();
            return;
        case Qt::Key_Down:
            focusNextChild();
            return;
        case Qt::Key_Up:
            focusPreviousChild();
            return;
        default:
            // Passes other keys on to the dialog, which is how Esc still closes it.
            QWidget::keyPressEvent(e);
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        // The frame is thicker with the focus, so gaining or losing it needs a repaint.
        update();
        QWidget::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        update();
        QWidget::focusOutEvent(e);
    }

private:
    static void pintaHoja(QPainter& p, const QRect& r) {
        const int d = r.width() / 3;
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({r.topLeft(), QPoint(r.right() - d, r.top()), QPoint(r.right(), r.top() + d),
                                r.bottomRight(), r.bottomLeft()}));
        p.drawPolyline(QPolygon({QPoint(r.right() - d, r.top()), QPoint(r.right() - d, r.top() + d),
                                 QPoint(r.right(), r.top() + d)}));
        p.setPen(QColor(0, 0, 255));
        for (int y = r.top() + d + 6; y < r.bottom() - 4; y += 6)
            p.drawLine(r.left() + 5, y, r.right() - 5, y);
    }
    static void pintaImpresora(QPainter& p, const QRect& r) {
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(r.adjusted(r.width() / 4, 2, -r.width() / 4, -r.height() / 2));
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(r.adjusted(2, r.height() / 3, -2, -r.height() / 5));
        p.setBrush(Qt::white);
        p.drawRect(r.adjusted(r.width() / 4, r.height() * 2 / 3, -r.width() / 4, -2));
        p.fillRect(QRect(r.right() - 10, r.top() + r.height() / 3 + 4, 4, 4), QColor(0, 200, 0));
    }

    Forma m_forma;
    Fila m_fila;
    std::function<void()> m_elegir;
};

}  // namespace

// With a frame of 975 and a gap of 60, two rows start at 120 and 1155, and y ends at 2190, giving
// a background of 2240 and an outer height of 2640. No rows at all still give 170 and 570.
Geometria geometria(const Forma& f, int filas) {
    Geometria g;
    double y = 120;
    for (int i = 0; i < filas; ++i) {
        g.arribas.push_back(int(std::lround(y)));
        y = std::round(y + f.altoMarco + f.hueco);
    }
    g.altoFondo = int(y) + 50;
    g.alto = int(y) + 450;
    return g;
}

VentanaFilas::VentanaFilas(const QString& nombre, const Forma& forma, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_forma(forma) {
    setObjectName(nombre);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 255));
    setPalette(pal);
}

void VentanaFilas::ponFilas(const QString& titulo, const std::vector<Fila>& filas) {
    setWindowTitle(titulo);
    for (QWidget* w : m_filas)
        delete w;
    m_filas.clear();
    m_valores.clear();
    // Forgets an earlier choice, so a close without a new one answers an invalid value.
    m_elegida = QVariant();
    const Geometria g = geometria(m_forma, int(filas.size()));
    for (size_t i = 0; i < filas.size(); ++i) {
        // The index is captured by value because the callback outlives the loop. It counts from 0,
        // while the object name below counts from 1.
        auto* w = new FilaVentana(m_forma, filas[i], [this, i] { elige(int(i)); }, this);
        w->setObjectName(QStringLiteral("pctMenu%1").arg(i + 1));
        w->setGeometry(px(m_forma.izquierdaMarco), px(g.arribas[i]), px(m_forma.anchoMarco), px(m_forma.altoMarco));
        // Needed when the window is refilled while visible, as children added then stay hidden
        // until shown.
        w->show();
        m_filas.push_back(w);
        m_valores.push_back(filas[i].valor);
    }
    // The client area: the background under the rows; the title bar and
    // borders make up the outer size.
    setFixedSize(px(m_forma.anchoVentana) - 8, px(g.altoFondo));
    for (QWidget* w : m_filas)
        if (w->focusPolicy() != Qt::NoFocus) {
            w->setFocus();
            break;
        }
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect pantalla = s->geometry();
        const int alto = px(g.alto), ancho = px(m_forma.anchoVentana);
        move(pantalla.left() + (pantalla.width() - ancho) / 2, pantalla.top() + (pantalla.height() - alto) / 3);
    }
}

void VentanaFilas::elige(int i) {
    // Direct calls do not pass through the widget, so a greyed row or an index out of range is
    // refused here and the window stays open.
    if (i < 0 || i >= int(m_filas.size()) || !m_filas[size_t(i)]->isEnabled())
        return;
    m_elegida = m_valores[size_t(i)];
    accept();
}

QWidget* VentanaFilas::fila(int i) const {
    return i >= 0 && i < int(m_filas.size()) ? m_filas[size_t(i)] : nullptr;
}

}  // namespace filas
