/*
 * Edits the layout of the repair receipt, with a preview beside the boxes. carga reads the
 * settings into m_resguardo and fills the boxes; each later edit goes through cambia into
 * m_resguardo and, for the boxes that affect the drawing, on to Dibuja_Resguardo. The names in
 * m_cajas double as the keys of the values, so a box and its setting must be spelled alike.
 * m_cargado holds back edits and drawing until the load is done. Graba_Resguardo hands back the
 * same m_lectura that the reading filled, so a save relies on an earlier carga.
 */
#include "documents/diseno/frmConfResguardo.h"

#include "core/basico/filas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "documents/diseno/cajas_ventana.h"
#include "documents/diseno/frmFoto.h"
#include "documents/diseno/lienzo_pagina.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The boxes whose change does not redraw the preview.
bool sinDibujo(const QString& caja) {
    // A change to one of these is still stored by cambia; only the redraw is skipped. For the logo
    // path the redraw comes from fotoCerrada once the picker closes.
    return caja == QStringLiteral("txtCopias") || caja == QStringLiteral("txtRenuncia") ||
           caja == QStringLiteral("txtPie") || caja == QStringLiteral("lblRuta");
}

}  // namespace

frmConfResguardo::frmConfResguardo(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmConfResguardo"));
    setWindowTitle(QStringLiteral("Configuración de resguardos"));
    aspectoDialogo::fondoAzulVioleta(this);

    // Adds one row of three cells: the label at col, the box at col + 1 and "cm." at col + 2. The
    // box is registered under its object name, which has to be the key of its value. At most five
    // characters fit, as in "12.75".
    auto numero = [this](QWidget* padreCaja, QGridLayout* g, int fila, int col, const QString& titulo,
                         const char* nombre) {
        auto* c = new QLineEdit(padreCaja);
        c->setObjectName(QLatin1String(nombre));
        c->setMaxLength(5);
        c->setFixedWidth(52);
        m_cajas.insert(QLatin1String(nombre), c);
        auto* e = new QLabel(titulo, padreCaja);
        e->setBuddy(c);
        g->addWidget(e, fila, col);
        g->addWidget(c, fila, col + 1);
        g->addWidget(new QLabel(QStringLiteral("cm."), padreCaja), fila, col + 2);
    };
    // One position or size a row: the window fits beside the preview.
    auto posiciones = [&](QGroupBox* marco, QGridLayout* g, int fila, const char* prefijo) {
        // The prefix makes the four keys: "logo" gives h_logo, v_logo, ancho_logo and alto_logo.
        // Rows fila to fila + 3 are used and the one below takes the spare height.
        const QString p = QLatin1String(prefijo);
        // The text behind qPrintable lives only until the end of this call, so numero must copy
        // the name, as it does, and never keep the pointer.
        numero(marco, g, fila, 0, QStringLiteral("Inicio &Horizontal:"), qPrintable(QStringLiteral("h_") + p));
        numero(marco, g, fila + 1, 0, QStringLiteral("Inicio &Vertical:"), qPrintable(QStringLiteral("v_") + p));
        numero(marco, g, fila + 2, 0, QStringLiteral("A&ncho:"), qPrintable(QStringLiteral("ancho_") + p));
        numero(marco, g, fila + 3, 0, QStringLiteral("A&lto:"), qPrintable(QStringLiteral("alto_") + p));
        g->setRowStretch(fila + 4, 1);
    };
    auto texto = [this](QWidget* padreCaja, const char* nombre, int alto) {
        auto* t = new QPlainTextEdit(padreCaja);
        t->setObjectName(QLatin1String(nombre));
        t->setFixedHeight(alto);
        // Tab moves on to the next field instead of typing a tab into the text.
        t->setTabChangesFocus(true);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_cajas.insert(QLatin1String(nombre), t);
        return t;
    };
    auto linea = [this](QWidget* padreCaja, const char* nombre) {
        auto* c = new QLineEdit(padreCaja);
        c->setObjectName(QLatin1String(nombre));
        m_cajas.insert(QLatin1String(nombre), c);
        return c;
    };

    auto* marcoRes = new QGroupBox(QStringLiteral("Resguardo:"), this);
    auto* gr = new QGridLayout(marcoRes);
    numero(marcoRes, gr, 0, 0, QStringLiteral("A&ncho:"), "ancho_etiqueta");
    numero(marcoRes, gr, 1, 0, QStringLiteral("A&lto:"), "alto_etiqueta");
    numero(marcoRes, gr, 2, 0, QStringLiteral("&Copias:"), "txtCopias");
    // Cell (2, 2) is the "cm." label that the numero call above has just placed, so this line
    // depends on that row and must follow it.
    gr->itemAtPosition(2, 2)->widget()->hide();  // copies are no length
    gr->setRowStretch(3, 1);

    auto* marcoLogo = new QGroupBox(QStringLiteral("Logotipo:"), this);
    auto* gl = new QGridLayout(marcoLogo);
    auto* boton = new QPushButton(QStringLiteral("Ruta Logotipo"), marcoLogo);
    boton->setObjectName(QStringLiteral("Command1"));
    boton->setAutoDefault(false);
    // Kept out of m_cajas, so the loop in carga does not fill it and control() does not find it;
    // carga and fijaRutaLogo set its text themselves.
    m_ruta = new QLabel(marcoLogo);
    m_ruta->setObjectName(QStringLiteral("lblRuta"));
    m_ruta->setFrameShape(QFrame::Panel);
    m_ruta->setFrameShadow(QFrame::Sunken);
    m_ruta->setFixedWidth(190);
    gl->addWidget(boton, 0, 0, 1, 3);
    gl->addWidget(m_ruta, 1, 0, 1, 3);
    // Starts at row 2 because the button and the path label take rows 0 and 1.
    posiciones(marcoLogo, gl, 2, "logo");

    auto* marcoEmp = new QGroupBox(QStringLiteral("Datos de la empresa:"), this);
    auto* ge = new QGridLayout(marcoEmp);
    QPlainTextEdit* empresa = texto(marcoEmp, "resEmpresa", 54);
    empresa->setFixedWidth(190);
    auto* lblEmp = new QLabel(QStringLiteral("&Datos empresa:"), marcoEmp);
    lblEmp->setBuddy(empresa);
    ge->addWidget(lblEmp, 0, 0, 1, 3);
    ge->addWidget(empresa, 1, 0, 1, 3);
    posiciones(marcoEmp, ge, 2, "empresa");

    // Builds a whole group: the text line in row 0, then the four positions from row 1. It serves
    // both the customer and the fault, which differ only in title and keys.
    auto bloque = [&](const QString& titulo, const char* resena, const char* prefijo) {
        auto* marco = new QGroupBox(titulo, this);
        auto* g = new QGridLayout(marco);
        QLineEdit* r = linea(marco, resena);
        auto* e = new QLabel(QStringLiteral("&Reseña:"), marco);
        e->setBuddy(r);
        g->addWidget(e, 0, 0);
        g->addWidget(r, 0, 1, 1, 2);
        posiciones(marco, g, 1, prefijo);
        return marco;
    };
    QGroupBox* marcoCli = bloque(QStringLiteral("Datos del cliente:"), "resCliente", "cliente");
    QGroupBox* marcoAve = bloque(QStringLiteral("Datos de la avería:"), "resAveria", "averia");

    auto* lblRen = new QLabel(QStringLiteral("Texto de renuncia a presupuesto:"), this);
    QPlainTextEdit* renuncia = texto(this, "txtRenuncia", 48);
    auto* lblPie = new QLabel(QStringLiteral("Pie de resguardo:"), this);
    QPlainTextEdit* pie = texto(this, "txtPie", 48);

    auto* aceptar = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    auto* salir = aspectoDialogo::salir(this, QStringLiteral("Command7"));
    m_lienzo = new LienzoPagina(this);
    m_lienzo->setObjectName(QStringLiteral("Picture1"));
    m_lienzo->setFixedSize(260, 368);

    auto* izquierda = new QGridLayout;
    izquierda->addWidget(marcoRes, 0, 0);
    izquierda->addWidget(marcoLogo, 0, 1);
    izquierda->addWidget(marcoEmp, 0, 2);
    izquierda->addWidget(marcoCli, 1, 0, 1, 1);
    izquierda->addWidget(marcoAve, 1, 1, 1, 1);
    izquierda->addWidget(lblRen, 2, 0, 1, 3);
    izquierda->addWidget(renuncia, 3, 0, 1, 3);
    izquierda->addWidget(lblPie, 4, 0, 1, 3);
    izquierda->addWidget(pie, 5, 0, 1, 3);
    izquierda->addLayout(aspectoDialogo::filaBotones({salir, aceptar}), 6, 0, 1, 3);
    auto* todo = new QHBoxLayout(this);
    todo->addLayout(izquierda, 1);
    todo->addWidget(m_lienzo, 0, Qt::AlignTop);

    // Comes after every box has been made, since only those already in m_cajas are connected.
    cajasVentana::conecta(this, m_cajas, [this](const QString& caja, const QString& valor) { cambia(caja, valor); });
    connect(boton, &QPushButton::clicked, this, [this] { Elige_Logo(); });
    connect(aceptar, &QPushButton::clicked, this, [this] { Graba_Resguardo(); });
    connect(salir, &QPushButton::clicked, this, [this] { teclaCerrar(); });
}

bool frmConfResguardo::enterPasaDeCampo(QWidget* campo) const {
    // Enter breaks the line in the three text boxes.
    return !qobject_cast<QPlainTextEdit*>(campo);
}

void frmConfResguardo::cambia(const QString& caja, const QString& valor) {
    // While carga fills the boxes their signals end here; otherwise they would write values back
    // and redraw a half-loaded receipt.
    if (!m_cargado)
        return;
    m_resguardo.fija(caja, valor);
    if (!sinDibujo(caja))
        Dibuja_Resguardo();
}

void frmConfResguardo::carga() {
    m_cargado = false;
    QString aviso;
    // m_lectura keeps what this reading found and goes back to the save, so the two must belong to
    // the same load.
    m_resguardo = resguardo::Lee_Resguardo(&aviso, &m_lectura);
    if (!aviso.isEmpty())
        ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
    for (auto it = m_cajas.cbegin(); it != m_cajas.cend(); ++it)
        cajasVentana::muestra(it.value(), m_resguardo.valor(it.key()));
    m_ruta->setText(m_resguardo.valor(QStringLiteral("lblRuta")));
    // Set before the call below, which would otherwise return without drawing.
    m_cargado = true;
    Dibuja_Resguardo();
}

void frmConfResguardo::Dibuja_Resguardo() {
    if (!m_cargado)
        return;
    // The logo is refreshed before drawing because the lambda uses m_logo. The previous image is
    // passed in along with the path, and the result takes its place.
    m_logo = resguardo::cargaLogo(m_resguardo.valor(QStringLiteral("lblRuta")), m_logo);
    m_lienzo->dibuja([this](impresion::Impresora& p) { resguardo::dibuja(p, m_resguardo, m_logo); });
}

void frmConfResguardo::Graba_Resguardo() {
    QString error;
    // A failed save leaves the window open with the edits still in m_resguardo, so the user can
    // try again.
    if (!resguardo::Graba_Resguardo(m_resguardo, &error, &m_lectura)) {
        ui::dialogos().mensaje(error, ui::Icono::Error);
        return;
    }
    ui::cierra(this);
}

void frmConfResguardo::Elige_Logo() {
    // The final false keeps the picker from opening in the logo's own folder; it starts from the
    // current one instead.
    frmFoto::Entrar(this, m_resguardo.valor(QStringLiteral("lblRuta")), false);
}

void frmConfResguardo::fijaRutaLogo(const QString& ruta) {
    // Does not redraw: frmFoto::Entrar calls fotoCerrada right after this, and that draws the
    // receipt once with the new path.
    m_ruta->setText(ruta);
    m_resguardo.fija(QStringLiteral("lblRuta"), ruta);
}

void frmConfResguardo::abre() {
    frmConfResguardo& w = ui::ventana<frmConfResguardo>();
    // Runs on each call and before the window is shown, so the boxes start from the saved settings
    // and not from earlier unsaved edits.
    w.carga();
    ui::marcoFijo(&w, true);
    w.show();
    Basico::Centra_Formulario(&w);
    w.activateWindow();
}
