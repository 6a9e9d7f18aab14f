/*
 * Shows one tip at a time on a hand-painted yellow note and keeps the reading position in
 * m_estado. Carga reads the state and fills the labels, Siguiente moves on in memory only, and
 * Aceptar is the one step that writes to disk. m_leida, filled by the read, is handed back at the
 * write, so Carga must run before Aceptar.
 */
#include "core/principal/frmCon.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>

namespace {

// Takes a double because half a 3135 twip window is 1567.5, which gives 104 pixels.
constexpr int px(double twips) { return int(twips / 15); }

const QColor kAmarilloClaro(255, 255, 192);

// A label acting as a button: the "#" target only makes Qt emit linkActivated, and the handlers
// ignore it.
QLabel* enlace(QWidget* padre, const QString& texto, const QString& nombre) {
    auto* l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(texto), padre);
    l->setObjectName(nombre);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    l->setCursor(aspectoDialogo::cursorMano());
    return l;
}

}  // namespace

frmCon::frmCon(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmCon"));
    setWindowTitle(QStringLiteral("Consejos"));
    setFixedSize(px(4845), px(2655));

    m_titulo = new QLabel(this);
    m_titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrita = m_titulo->font();
    negrita.setBold(true);
    m_titulo->setFont(negrita);
    m_titulo->setGeometry(16, 12, width() - 32, 20);
    m_texto = new QLabel(this);
    m_texto->setObjectName(QStringLiteral("lblTexto"));
    m_texto->setWordWrap(true);
    m_texto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The note is 177 pixels high, so the text gets 81 and ends at 117, just above the links at
    // 121.
    m_texto->setGeometry(16, 36, width() - 32, height() - 96);

    m_noMostrar = new QCheckBox(QStringLiteral("No mostrar consejos al iniciar."), this);
    m_noMostrar->setObjectName(QStringLiteral("chkNoMostrar"));
    m_noMostrar->setGeometry(16, height() - 30, width() - 48, 20);
    m_siguiente = enlace(this, QStringLiteral("Siguiente"), QStringLiteral("lblSiguiente"));
    m_siguiente->setGeometry(width() - 140, height() - 56, 64, 20);
    m_aceptar = enlace(this, QStringLiteral("Aceptar"), QStringLiteral("lblAceptar"));
    m_aceptar->setGeometry(width() - 66, height() - 56, 54, 20);
    connect(m_siguiente, &QLabel::linkActivated, this, [this] { Siguiente(); });
    connect(m_aceptar, &QLabel::linkActivated, this, [this] { Aceptar(); });

    // Last, because it writes into the labels and the check box made above.
    Carga();
}

void frmCon::Carga() {
    m_estado = consejos::Lee_Estado(&m_leida);
    m_noMostrar->setChecked(!m_estado.mostrar);
    QString avisoConsejos;
    muestraConsejo(&avisoConsejos);
    for (const QString& aviso : {m_leida.aviso(), avisoConsejos})
        if (!aviso.isEmpty())
            ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
}

void frmCon::paintEvent(QPaintEvent*) {
    // The yellow note with a folded corner.
    QPainter g(this);
    g.fillRect(rect(), kAmarilloClaro);
    g.setPen(QColor(200, 180, 60));
    // drawRect with a one pixel pen reaches one pixel past the width and height, hence the -1.
    g.drawRect(rect().adjusted(0, 0, -1, -1));
    const int d = 18;
    QPolygon pliegue;
    pliegue << QPoint(width() - d, height() - 1) << QPoint(width() - 1, height() - d)
            << QPoint(width() - d, height() - d);
    g.setBrush(QColor(235, 220, 120));
    g.drawPolygon(pliegue);
}

void frmCon::muestraConsejo(QString* aviso) {
    const consejos::Consejo c = consejos::Lee_Consejo(m_estado.numero, aviso);
    m_titulo->setText(c.titulo);
    m_texto->setText(c.texto);
}

// Nothing is saved here, so closing with Esc afterwards leaves the stored position as it was.
void frmCon::Siguiente() {
    m_estado.numero = consejos::siguiente(m_estado.numero, m_estado.cuenta);
    muestraConsejo();
}

void frmCon::Aceptar() {
    // Moves on before saving, so the next opening starts with the tip after this one. The note
    // closes even if the save fails, once the error has been shown.
    m_estado.numero = consejos::siguiente(m_estado.numero, m_estado.cuenta);
    m_estado.mostrar = !m_noMostrar->isChecked();
    QString error;
    if (!consejos::Graba_Estado(m_estado, &m_leida, &error))
        ui::dialogos().mensaje(error, ui::Icono::Error);
    close();
}

void frmCon::Muestra() {
    frmCon& w = ui::ventana<frmCon>();
    // Read again so that steps made with Siguiente but not accepted are dropped.
    w.Carga();
    QWidget* marco = &w;
    // Inside an MDI area the subwindow is the real frame, so it is the one to be sized, moved and
    // activated.
    auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    if (sub) {
        sub->setWindowFlags(Qt::FramelessWindowHint);
        sub->resize(w.size());
        marco = sub;
    }
    // Where a 5040 x 3135 window centred on the screen would stand.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        // On a 1920 x 1080 screen this gives 960 - 168 = 792 and 540 - 104 = 436; qMax keeps a
        // small screen from giving negative positions.
        const QSize s = pantalla->geometry().size();
        marco->move(qMax(0, s.width() / 2 - px(2520)), qMax(0, s.height() / 2 - px(1567.5)));
    }
    w.show();
    marco->show();
    w.raise();
    // Active, so that its keys (Esc) reach it at once.
    if (sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    w.setFocus(Qt::OtherFocusReason);
}
