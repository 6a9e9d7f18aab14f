/*
 * Shows a month of days in a modal window and hands back the chosen date as text. The static
 * entries make a Seleccion and pass it to prepara() through modalUnico::muestra. Clicks change
 * m_sel and redraw with dibujaMes(): months and arrows just turn the page, while a day, Hoy or Ok
 * also clears m_cancelado and accepts. respuesta() is an invalid variant as long as m_cancelado
 * holds, and Devuelve_Fecha takes an invalid answer as "keep the old text".
 */
#include "core/dialogos/frmCalendar.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/etiqueta_pulsable.h"
#include "core/dialogos/modal_unico.h"
#include "core/datos/reloj.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVariant>

namespace {

// Sizes of the design-time templates, in pixels (15 twips each).
constexpr int kAnchoCelda = 65;   // 975 twips
constexpr int kAltoCelda = 33;    // 495 twips
constexpr int kAltoNombre = 25;   // 375 twips
constexpr int kAltoMes = 28;      // 420 twips
constexpr int kLadoFlecha = 28;
constexpr int kMargen = 3;        // 50 twips
// Rounded to the nearest pixel: 100 / 15 is 6.7, as 50 / 15 above is 3.3.
constexpr int kHueco = 7;         // 100 twips

const QColor kBlanco(255, 255, 255);
const QColor kAmarillo(255, 255, 0);
const QColor kAzul(0, 0, 255);
const QColor kRojo(255, 0, 0);
const QColor kGrisClaro(224, 224, 224);
const QColor kAzulOscuro(0, 0, 128);
const QColor kGris(128, 128, 128);

// A triangle inside a margin of 7 pixels. The left arrow has its point at (7, 14) and its base
// from (21, 7) to (21, 21); the right one mirrors it.
QPixmap flecha(bool izquierda) {
    QPixmap p(kLadoFlecha, kLadoFlecha);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(kAzulOscuro);
    const int m = 7;
    const int c = kLadoFlecha / 2;
    QPolygon t;
    if (izquierda)
        t << QPoint(m, c) << QPoint(kLadoFlecha - m, m) << QPoint(kLadoFlecha - m, kLadoFlecha - m);
    else
        t << QPoint(kLadoFlecha - m, c) << QPoint(m, m) << QPoint(m, kLadoFlecha - m);
    g.drawPolygon(t);
    return p;
}

}  // namespace

frmCalendar::frmCalendar(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmCalendar"));
    setWindowTitle(QStringLiteral("Calendario"));
    aspectoDialogo::marcoFijo(this);
    setModal(true);

    const int anchoPanel = 7 * kAnchoCelda;

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Calendario"));
    aspectoDialogo::fondoAzulVioleta(panel);

    m_ano = new QLabel(panel);
    m_ano->setObjectName(QStringLiteral("lblAno"));
    m_ano->setAlignment(Qt::AlignCenter);
    QFont fAno(QStringLiteral("Tahoma"));
    fAno.setPointSizeF(14.25);
    fAno.setBold(true);
    m_ano->setFont(fAno);
    m_ano->setGeometry(kLadoFlecha, 0, anchoPanel - 2 * kLadoFlecha, kLadoFlecha);

    for (int i = 0; i < 2; ++i) {
        auto* f = new EtiquetaPulsable(panel);
        f->setObjectName(QStringLiteral("pctFlecha%1").arg(i));
        // EtiquetaPulsable turns the fill on in its constructor. It is off here so that the
        // panel's ground shows through the transparent parts of the arrow.
        f->setAutoFillBackground(false);
        f->setPixmap(flecha(i == 0));
        f->setGeometry(i == 0 ? 0 : anchoPanel - kLadoFlecha, 0, kLadoFlecha, kLadoFlecha);
        connect(f, &EtiquetaPulsable::pulsada, this, [this, i] { pulsaFlecha(i); });
        m_flechas[i] = f;
    }

    auto* pctMes = new QWidget(panel);
    pctMes->setObjectName(QStringLiteral("pctMes"));
    pctMes->setGeometry(0, kLadoFlecha, anchoPanel, 2 * kAltoMes);
    // Whole division: 455 / 6 gives 75, so the six columns cover 450 pixels and 5 stay free at the
    // right.
    const int anchoMes = anchoPanel / 6;
    QFont fMes(QStringLiteral("Tahoma"));
    fMes.setPointSizeF(9.75);
    fMes.setBold(true);
    for (int m = 1; m <= 12; ++m) {
        auto* l = new EtiquetaPulsable(pctMes);
        l->setObjectName(QStringLiteral("lblMes%1").arg(m));
        l->setText(QString::fromLatin1(calendario::kNombresMes[m]));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(fMes);
        l->setFrameShape(QFrame::Box);
        l->fijaColores(kGrisClaro, kAzulOscuro);
        // Two rows of six. Month 8 falls in column 1 of row 1, at x 75 and y 28.
        l->setGeometry(((m - 1) % 6) * anchoMes, ((m - 1) / 6) * kAltoMes, anchoMes, kAltoMes);
        connect(l, &EtiquetaPulsable::pulsada, this, [this, m] { pulsaMes(m); });
        m_meses[m] = l;
    }

    auto* pctCalendar = new QWidget(panel);
    pctCalendar->setObjectName(QStringLiteral("pctCalendar"));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: the months end at 83
    // and the days start at 84. The same holds for the Hoy button and the panel's height below.
    pctCalendar->setGeometry(0, pctMes->geometry().bottom() + 1, anchoPanel, 7 * kAltoCelda);
    QFont fNombre(QStringLiteral("Tahoma"));
    fNombre.setPointSizeF(9.75);
    fNombre.setBold(true);
    for (int c = 1; c <= 7; ++c) {
        auto* l = new QLabel(QString::fromLatin1(calendario::kNombresDia[c]), pctCalendar);
        l->setObjectName(QStringLiteral("lblNombre%1").arg(c));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(fNombre);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, kGris);
        p.setColor(QPalette::WindowText, kBlanco);
        l->setPalette(p);
        l->setGeometry((c - 1) * kAnchoCelda, 0, kAnchoCelda, kAltoNombre);
        m_nombres[c] = l;
    }
    QFont fDia(QStringLiteral("Tahoma"));
    fDia.setPointSizeF(14.25);
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 7; ++c) {
            // Row by row from 1, the numbering calendario::celdas() fills: row 3, column 2 is cell
            // 16. dibujaMes() copies cell n to label n, so both must agree.
            const int n = (r - 1) * 7 + c;
            auto* l = new EtiquetaPulsable(pctCalendar);
            l->setObjectName(QStringLiteral("lblDia%1").arg(n));
            l->setAlignment(Qt::AlignCenter);
            l->setFont(fDia);
            l->setFrameShape(QFrame::Box);
            l->fijaColores(kBlanco, kAzul);
            l->setGeometry((c - 1) * kAnchoCelda, r * kAltoCelda, kAnchoCelda, kAltoCelda);
            connect(l, &EtiquetaPulsable::pulsada, this, [this, n] { pulsaDia(n); });
            m_dias[n] = l;
        }
    }

    m_hoy = aspectoDialogo::boton(panel, aspectoDialogo::Dibujo::Hoy, QStringLiteral("Hoy"), QStringLiteral("cmdHoy"));
    // The larger of the wanted and the minimum size, in each direction, because setGeometry is
    // given an explicit size and no layout works it out.
    const QSize tamHoy = m_hoy->sizeHint().expandedTo(m_hoy->minimumSize());
    m_hoy->setGeometry((anchoPanel - tamHoy.width()) / 2, pctCalendar->geometry().bottom() + 1, tamHoy.width(),
                       tamHoy.height());
    connect(m_hoy, &QPushButton::clicked, this, [this] { pulsaHoy(); });

    const int altoPanel = m_hoy->geometry().bottom() + 1;
    panel->setGeometry(kMargen, kMargen, anchoPanel, altoPanel);
    m_ano->raise();

    // "Ok" and "Cancelar" lie just below the visible part of the window: a
    // date is chosen by clicking, and Ok is reached only by keyboard focus.
    m_cancelar = aspectoDialogo::boton(this, aspectoDialogo::Dibujo::Salir, QStringLiteral("Cancelar"),
                                       QStringLiteral("Command7"));
    m_ok = aspectoDialogo::boton(this, aspectoDialogo::Dibujo::Aceptar, QStringLiteral("Ok"), QStringLiteral("CmdOk"));
    const QSize tamBoton = m_ok->minimumSize();
    const int arribaBotones = kMargen + altoPanel + kHueco;
    const int derechaPanel = kMargen + anchoPanel;
    m_cancelar->setGeometry(derechaPanel - kHueco - tamBoton.width(), arribaBotones, tamBoton.width(),
                            tamBoton.height());
    m_ok->setGeometry(m_cancelar->x() - kHueco - tamBoton.width(), arribaBotones, tamBoton.width(),
                      tamBoton.height());
    connect(m_ok, &QPushButton::clicked, this, [this] { pulsaOk(); });
    // Closing leaves m_cancelado true, so this counts as no answer, like the close box.
    connect(m_cancelar, &QPushButton::clicked, this, [this] { close(); });

    // The height is one pixel less than arribaBotones, which puts the two buttons past the bottom
    // edge. The size is fixed, so the user cannot uncover them by resizing; a change to either sum
    // must keep them in step.
    setFixedSize(derechaPanel + 2 * kMargen + kHueco, kMargen + altoPanel + kHueco - 1);
    // Needs the year, month and day labels, so it comes after they are made. prepara() draws again
    // with the date asked for.
    dibujaMes();
}

// Must run before the window is shown. It starts as cancelled, so that leaving by any way other
// than a day, Hoy or Ok gives no answer, whatever an earlier use left behind.
void frmCalendar::prepara(const calendario::Seleccion& s) {
    m_sel = s;
    m_cancelado = true;
    dibujaMes();
}

void frmCalendar::dibujaMes() {
    const calendario::Mes mes = calendario::celdas(m_sel);
    for (int n = 1; n <= 42; ++n) {
        const calendario::Celda& c = mes[n];
        m_dias[n]->setText(c.texto);
        // Each cell gets both colours at every redraw, blank ones included; otherwise the yellow
        // and red of the month shown before would remain.
        m_dias[n]->fijaColores(c.elegida ? kAmarillo : kBlanco, c.domingo ? kRojo : kAzul);
    }
    for (int m = 1; m <= 12; ++m)
        m_meses[m]->fijaColores(m == m_sel.mes ? kAmarillo : kGrisClaro, kAzulOscuro);
    m_ano->setText(QStringLiteral("%1").arg(m_sel.ano, 4, 10, QChar(u'0')));
}

// The day is read back from the label, so what the user sees is what is chosen. Cells outside the
// month have no text and ignore the click.
void frmCalendar::pulsaDia(int celda) {
    if (celda < 1 || celda > 42 || m_dias[celda]->text().isEmpty())
        return;
    m_sel.dia = m_dias[celda]->text().toInt();
    dibujaMes();
    m_cancelado = false;
    accept();
}

// Keeps the day number even if the new month lacks it: from 31 March to April no cell is lit, and
// going on to May lights the 31st again.
void frmCalendar::pulsaMes(int mes) {
    m_sel.mes = mes;
    dibujaMes();
}

void frmCalendar::pulsaFlecha(int indice) {
    m_sel.ano += indice == 0 ? -1 : 1;
    dibujaMes();
}

// Replaces day, month and year at once and closes with that answer, whatever month was on display.
void frmCalendar::pulsaHoy() {
    const QDate hoy = Basico::hoy();
    m_sel = {hoy.day(), hoy.month(), hoy.year()};
    dibujaMes();
    m_cancelado = false;
    accept();
}

void frmCalendar::pulsaOk() {
    // A day the shown month lacks (the 31st in April) becomes that month's
    // last day, so Ok never answers a date that does not exist.
    const QDate primero(m_sel.ano, m_sel.mes, 1);
    // With the 31st selected and February 2026 shown, the answer is 28/02/2026. pulsaDia needs no
    // such step, since it takes its day from a cell of the month shown.
    if (primero.isValid() && m_sel.dia > primero.daysInMonth())
        m_sel.dia = primero.daysInMonth();
    m_cancelado = false;
    accept();
}

QVariant frmCalendar::respuesta() const {
    if (m_cancelado)
        return {};
    return calendario::texto(m_sel);
}

// Opens on today when the text does not read as a date. On cancelling, the caller gets its own
// text back untouched, even an unreadable one, so the result can be written to the box without a
// check.
QString frmCalendar::Devuelve_Fecha(const QString& Fecha_Entrada) {
    const calendario::Seleccion s = calendario::inicial(Fecha_Entrada, Basico::hoy());
    // Qt centres a dialog over its parent, the main window.
    const QVariant r = modalUnico::muestra<frmCalendar>(QStringLiteral("frmCalendar"),
                                                        [&s](frmCalendar& w) { w.prepara(s); });
    if (!r.isValid() || r.toString().isEmpty())
        return Fecha_Entrada;
    return r.toString();
}

// Reaches the text through the Qt property, so it serves any widget that has one. A null widget,
// or one without a "text" property, returns before the calendar opens.
void frmCalendar::Fija_Fecha(QWidget* Objeto) {
    if (!Objeto)
        return;
    const QVariant actual = Objeto->property("text");
    if (!actual.isValid())
        return;
    const QString antes = actual.toString();
    const QString despues = Devuelve_Fecha(antes);
    // Written just when it differs, so cancelling or picking the same date does not touch the
    // widget.
    if (despues != antes)
        Objeto->setProperty("text", despues);
}

// Takes the numbers as they come, without the reading and the fallback to today of Devuelve_Fecha.
// The answer is not passed on to the caller.
void frmCalendar::Entra(int Dia_Entrada, int Mes_Entrada, int Ano_Entrada) {
    const calendario::Seleccion s{Dia_Entrada, Mes_Entrada, Ano_Entrada};
    modalUnico::muestra<frmCalendar>(QStringLiteral("frmCalendar"), [&s](frmCalendar& w) { w.prepara(s); });
}
