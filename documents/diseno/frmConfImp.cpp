/*
 * Edits one print layout on screen, with a preview that follows what is typed. carga reads the
 * file into m_valores and fills the boxes; after that an edit goes through cambia into m_valores
 * and, when fija returns true, on to Nuevo_Dibuja. A box is found in m_cajas by its name, which is
 * also the key of its value. m_dibujar is the switch they share: while it is false, edits are
 * ignored and nothing is drawn. Graba writes the copy out, while Restaura and Configura_Fuentes
 * are given the file name and not the copy.
 */
#include "documents/diseno/frmConfImp.h"

#include "core/ajustes/frmFuentes.h"
#include "core/basico/filas.h"
#include "core/datos/titulo.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/etiqueta_pulsable.h"
#include "documents/diseno/cajas_ventana.h"
#include "documents/diseno/frmFoto.h"
#include "documents/diseno/lienzo_pagina.h"
#include "documents/diseno/paginas_conf_imp.h"
#include "platform/printer/impresora.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

frmConfImp::frmConfImp(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmConfImp"));
    setWindowTitle(QStringLiteral("Configuración Impresiones"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(pal);

    // Fills m_cajas with the boxes of the tabs, so it has to come before the lookup of Command1
    // and before conecta, which both rely on those entries.
    m_pestanas = paginasConfImp::construye(this, m_cajas);
    m_lienzo = new LienzoPagina(this);
    m_lienzo->setObjectName(QStringLiteral("Picture1"));
    m_lienzo->setFixedSize(380, 537);

    m_estilo = new QComboBox(this);
    m_estilo->setObjectName(QStringLiteral("Combo1"));
    m_estilo->addItems(diseno::ValoresDiseno::estilos());
    // Registered by hand because the combo sits outside the tabs; this makes control() find it
    // under the same name as its value.
    m_cajas.insert(QStringLiteral("Combo1"), m_estilo);
    auto* lblEstilo = new QLabel(QStringLiteral("&Tipo de Impresión:"), this);
    lblEstilo->setObjectName(QStringLiteral("Label72"));
    lblEstilo->setBuddy(m_estilo);

    auto* fuentes = new QPushButton(QStringLiteral("Configurar colores y tipos de letra"), this);
    fuentes->setObjectName(QStringLiteral("command6"));
    fuentes->setAutoDefault(false);
    auto* grabar = aspectoDialogo::aceptar(this, QStringLiteral("Command2"));
    auto* salir = aspectoDialogo::salir(this, QStringLiteral("Command3"));
    auto* restaurar = new EtiquetaPulsable(this);
    restaurar->setObjectName(QStringLiteral("Label10"));
    restaurar->setText(QStringLiteral("<u>Restaurar configuración de impresión inicial</u>"));
    restaurar->setCursor(Qt::PointingHandCursor);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(m_pestanas, 1);
    auto* estilo = new QHBoxLayout;
    estilo->addWidget(lblEstilo);
    estilo->addWidget(m_estilo);
    estilo->addStretch(1);
    estilo->addWidget(fuentes);
    izquierda->addLayout(estilo);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(restaurar);
    abajo->addStretch(1);
    abajo->addWidget(salir);
    abajo->addWidget(grabar);
    izquierda->addLayout(abajo);
    auto* todo = new QHBoxLayout(this);
    todo->addLayout(izquierda, 1);
    todo->addWidget(m_lienzo, 0, Qt::AlignTop);

    connect(grabar, &QPushButton::clicked, this, [this] { Graba(); });
    connect(salir, &QPushButton::clicked, this, [this] { teclaCerrar(); });
    connect(restaurar, &EtiquetaPulsable::pulsada, this, [this] { Restaura(); });
    connect(fuentes, &QPushButton::clicked, this, [this] { Configura_Fuentes(); });
    // The cast is unchecked: the tabs must have registered a QPushButton under exactly this name.
    connect(static_cast<QPushButton*>(m_cajas.value(QStringLiteral("Command1"))), &QPushButton::clicked, this,
            [this] { Elige_Logo(); });
    // Runs last because it walks m_cajas once; a box added to the map later would not be
    // connected.
    conecta();
}

void frmConfImp::conecta() {
    cajasVentana::conecta(this, m_cajas, [this](const QString& caja, const QString& valor) { cambia(caja, valor); });
    for (auto it = m_cajas.cbegin(); it != m_cajas.cend(); ++it) {
        const QString nombre = it.key();
        if (auto* o = qobject_cast<QRadioButton*>(it.value())) {
            // The index is cut out of the name: "optMostrarMObra(1)" leaves "1)" after the
            // bracket, and "1" once the last character is dropped.
            const QString indice = nombre.section(u'(', 1).chopped(1);
            // Changing the choice toggles two buttons, one off and one on. Only the one going on
            // reports, so the value is stored once, as the index of the chosen button. Every radio
            // button in m_cajas reports under this one key.
            connect(o, &QRadioButton::toggled, this, [this, indice](bool v) {
                if (v)
                    cambia(QStringLiteral("optMostrarMObra"), indice);
            });
        }
    }
    connect(m_estilo, &QComboBox::currentIndexChanged, this,
            [this](int i) { cambia(QStringLiteral("Combo1"), QString::number(i)); });
}

bool frmConfImp::enterPasaDeCampo(QWidget* campo) const {
    return !qobject_cast<QPlainTextEdit*>(campo);
}

void frmConfImp::cambia(const QString& caja, const QString& valor) {
    if (!m_dibujar)
        return;  // the window is showing the values it read
    // fija tells whether the edit calls for a new drawing; when it returns false the preview stays
    // as it is.
    if (m_valores.fija(caja, valor))
        Nuevo_Dibuja();
}

bool frmConfImp::carga(const QString& fichero) {
    bool ok = false;
    QString error;
    QStringList avisos;
    // Read into a local first, so a failed read leaves m_fichero and m_valores as they were.
    diseno::ValoresDiseno leidos = diseno::ValoresDiseno::deFichero(fichero, &ok, &error, &avisos);
    if (!ok) {
        ui::dialogos().mensaje(error, ui::Icono::Error);
        return false;
    }
    m_fichero = fichero;
    m_valores = leidos;
    muestraValores();
    // What the file holds is shown as it is; what does not fit is said once.
    if (!avisos.isEmpty())
        ui::dialogos().mensaje(avisos.join(u'\n'), ui::Icono::Aviso);
    return true;
}

void frmConfImp::muestraValores() {
    // Filling the boxes can fire their change signals; with the switch off, cambia drops them
    // instead of writing the values back and redrawing once per box. It goes on again before the
    // single redraw at the end.
    m_dibujar = false;
    for (auto it = m_cajas.cbegin(); it != m_cajas.cend(); ++it)
        cajasVentana::muestra(it.value(), m_valores.texto(it.key()));
    {
        const QSignalBlocker bloqueo(m_estilo);
        m_estilo->setCurrentIndex(m_valores.indice(QStringLiteral("Combo1")));
    }
    const int obra = m_valores.indice(QStringLiteral("optMostrarMObra"));
    for (int i = 0; i < 2; ++i) {
        auto* o = static_cast<QRadioButton*>(m_cajas.value(QStringLiteral("optMostrarMObra(%1)").arg(i)));
        const QSignalBlocker bloqueo(o);
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
        // while each state is set. With obra 1, button 0 goes off and button 1 on; with a value
        // other than 0 or 1, both end up off.
        o->setAutoExclusive(false);
        o->setChecked(i == obra);
        o->setAutoExclusive(true);
    }
    m_dibujar = true;
    Nuevo_Dibuja();
}

void frmConfImp::Nuevo_Dibuja() {
    if (!m_dibujar)
        return;
    // Also guards against re-entry: a call to Nuevo_Dibuja or cambia that arrives while the page
    // is being drawn returns at once.
    m_dibujar = false;
    m_lienzo->dibuja([this](impresion::Impresora& p) {
        // The scale comes first because ScaleWidth and ScaleHeight, read just below, answer in the
        // current unit; the view is then given the page size in centimetres.
        p.setScaleMode(impresion::Escala::Centimetros);
        m_vista.actualiza(m_valores.tabla(), m_valores.marcada(QStringLiteral("chVertical")),
                          m_valores.Devuelve_Maximo_Ancho_Finales(), p.ScaleWidth(), p.ScaleHeight());
        m_vista.dibuja(p);
    });
    m_dibujar = true;
}

void frmConfImp::Muestra(int pestana) {
    m_pestanas->setCurrentIndex(pestana);
}

void frmConfImp::Graba() {
    QString error;
    if (!m_valores.graba(&error)) {
        ui::dialogos().mensaje(error, ui::Icono::Error);
        return;  // nothing is lost: the window stays with what was typed
    }
    ui::cierra(this);
}

void frmConfImp::Restaura() {
    if (!ui::dialogos().pregunta(
            QStringLiteral("¿Desea restaurar las configuraciones de impresiones iniciales de este documento?\r\n"
                           "(Se perderán las configuraciones actuales)"),
            Basico::kTituloPrograma, ui::Icono::Ninguno))
        return;
    QString error;
    // Works on the file and leaves m_valores untouched. The window closes afterwards, so the old
    // values still in the boxes cannot be saved over the restored layout.
    if (!diseno::Restaura_Configuracion_Inicial(m_fichero, &error)) {
        ui::dialogos().mensaje(error, ui::Icono::Error);
        return;
    }
    ui::dialogos().mensaje(QStringLiteral("Se restauraron las configuraciones iniciales de este documento."),
                           ui::Icono::Ninguno, Basico::kTituloPrograma);
    ui::cierra(this);
}

void frmConfImp::Elige_Logo() {
    // The window passes itself as the receiver, so the answer comes back through fijaRutaLogo or
    // quitaRutaLogo, and then fotoCerrada. The final true lets the picker start in the folder of
    // the current logo.
    frmFoto::Entrar(this, m_valores.texto(QStringLiteral("lblRuta")), true);
}

void frmConfImp::fijaRutaLogo(const QString& ruta) {
    // The new path comes from the picker and not from typing, so both the label and the value are
    // set here. quitaRutaLogo also ends here, with an empty path.
    if (auto* l = qobject_cast<QLabel*>(m_cajas.value(QStringLiteral("lblRuta"))))
        l->setText(ruta);
    if (m_valores.fija(QStringLiteral("lblRuta"), ruta))
        Nuevo_Dibuja();
}

void frmConfImp::Configura_Fuentes() {
    frmFuentes::Entrar(m_fichero);
}

bool frmConfImp::abre(const QString& fichero, const QString& titulo) {
    // Hidden designers and those that have not loaded a file are passed over. When the same file
    // is already open, compared without regard to case, the window is raised without reading
    // again, so unsaved edits survive.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* abierta = qobject_cast<frmConfImp*>(w); abierta && abierta->isVisible() && !abierta->m_fichero.isEmpty()) {
            ui::centra(abierta);
            abierta->activateWindow();
            if (abierta->m_fichero.compare(fichero, Qt::CaseInsensitive) == 0)
                return true;
            ui::dialogos().mensaje(QStringLiteral("Ya está abierta la configuración de impresión \"") +
                                       abierta->windowTitle() +
                                       QStringLiteral("\". Grábela o ciérrela antes de abrir otra."),
                                   ui::Icono::Informacion);
            return false;
        }
    frmConfImp& w = ui::ventana<frmConfImp>();
    // Loaded before it is shown, so a layout that cannot be read gives the error message and no
    // half-filled window.
    if (!w.carga(fichero)) {
        ui::cierra(&w);
        return false;
    }
    w.setWindowTitle(titulo);
    w.Muestra(0);
    ui::marcoFijo(&w, true);
    w.show();
    Basico::Centra_Formulario(&w);
    w.activateWindow();
    return true;
}
