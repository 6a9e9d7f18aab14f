/*
 * Adds two display options, a notice and code and concept suggestions to the generic locator
 * window. The check boxes decide the columns: a click runs Localizar, and columnasBusqueda reads
 * their present state. The options are read from their files in the constructor and written back
 * in closeEvent, using the same m_opciones object.
 */
#include "masters/articulos/frmLocArts.h"

#include "core/basico/articulos.h"
#include "core/basico/estado.h"
#include "masters/articulos/avisos_articulos.h"
#include "masters/articulos/localizador_articulos.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace al = articulosLocalizador;

frmLocArts::frmLocArts(QWidget* padre)
    : localizador::Ventana(al::descripcion(), al::kTitulo, al::kAbreListado, al::kAbreEtiquetas, false, padre) {
    setObjectName(QStringLiteral("frmLocArts"));
    // The options go in the row above the free one, and the notice takes the free row itself
    // across five columns.
    const int fila = filaLibre();
    m_check2 = new QCheckBox(QStringLiteral("Mostrar &PVP"), this);
    m_check2->setObjectName(QStringLiteral("Check2"));
    m_chReferencia = new QCheckBox(QStringLiteral("Mostrar referencia proveedor"), this);
    m_chReferencia->setObjectName(QStringLiteral("chReferencia"));
    m_label2 = new QLabel(QStringLiteral("Existe más de un artículo con dicho concepto. Seleccione el adecuado."), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    QPalette rojo = m_label2->palette();
    rojo.setColor(QPalette::WindowText, QColor(192, 0, 0));
    m_label2->setPalette(rojo);
    m_label2->hide();
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(m_check2), static_cast<QWidget*>(m_chReferencia),
                       static_cast<QWidget*>(m_label2)}) {
        QFont tahoma = w->font();
        tahoma.setFamily(QStringLiteral("Tahoma"));
        w->setFont(tahoma);
    }
    panel()->addWidget(m_check2, fila - 1, 2);
    panel()->addWidget(m_chReferencia, fila - 1, 3);
    panel()->addWidget(m_label2, fila, 0, 1, 5);

    m_opciones = al::Opciones::lee();
    // Ticked before the connections below, which also listen to clicked and not toggled, so
    // loading the options starts no search.
    m_check2->setChecked(m_opciones.conPVP);
    m_chReferencia->setChecked(m_opciones.conReferencia);
    if (const QString aviso = m_opciones.aviso(); !aviso.isEmpty())
        ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
    connect(m_check2, &QCheckBox::clicked, this, [this] { (void)Localizar(); });
    connect(m_chReferencia, &QCheckBox::clicked, this, [this] { (void)Localizar(); });

    // A card that saves or deletes an article has the list searched again.
    connect(&articulos::avisos(), &articulos::Avisos::guardado, this, [this] { (void)Localizar(); });
    connect(&articulos::avisos(), &articulos::Avisos::borrado, this, [this] { (void)Localizar(); });

    // The code and concept boxes suggest from Arts as the user types.
    Basico::completaArticulos(caja(QStringLiteral("cmbConcepto"))->lineEdit(), Basico::ListaArticulos::Conceptos);
    // The names passed to caja must match the filter names in al::descripcion().
    Basico::completaArticulos(caja(QStringLiteral("cmbCodigo"))->lineEdit(), Basico::ListaArticulos::Codigos);
}

frmLocArts::~frmLocArts() = default;

QList<localizador::Columna> frmLocArts::columnasBusqueda() const {
    // With the reference ticked, PVP unticked and the first currency in use, the list shows
    // Referencia and PVPMon1.
    return al::columnas(m_chReferencia->isChecked(), m_check2->isChecked(), Basico::Moneda_Trabajo);
}

void frmLocArts::closeEvent(QCloseEvent* evento) {
    // The window closes whatever happens to the files: a file that cannot be
    // written keeps the old one, which the next opening reads; the user is
    // told.
    m_opciones.conReferencia = m_chReferencia->isChecked();
    // m_opciones still carries how each file was read at the opening, which graba hands on when it
    // writes. Its answer is empty when both files were written.
    m_opciones.conPVP = m_check2->isChecked();
    if (const QString no = m_opciones.graba(); !no.isEmpty())
        ui::dialogos().mensaje(no, ui::Icono::Aviso);
    m_label2->hide();
    localizador::Ventana::closeEvent(evento);
}

void frmLocArts::Abre() {
    Entrar(al::kOrdenConcepto, 0);
}

void frmLocArts::Listado(const QString& orden) {
    // The buttons are hidden after Entrar, on the window it returns.
    Entrar(orden, 0).ocultaBotonesFicha();
}

frmLocArts& frmLocArts::Entrar(const QString& orden, int mision, localizador::Receptor* receptor) {
    frmLocArts& w = ui::ventana<frmLocArts>();
    // The base class must be named: a plain w.Entrar would find this static method and call itself
    // without end.
    w.localizador::Ventana::Entrar(orden, mision, receptor);
    return w;
}
