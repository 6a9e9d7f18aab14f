/*
 * Edits one table of names at a time in a window reached through Entrar. The table is stored in
 * m_tabla first, and Rellena then reads its names into the list. Anade and Elimina act on that
 * same table and call Rellena after a successful write, so the list shows what the database holds
 * rather than a local edit. When a read fails, Rellena returns false and its callers stop at once
 * without touching the window again.
 */
#include "masters/articulos/frmCor.h"

#include "core/basico/filas.h"
#include "core/datos/bases.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Each add or delete opens the base for itself. The opening can fail, so callers test estaAbierta
// before they use it.
db::Base baseVentas() {
    return Basico::abreBase(QStringLiteral("Ventas.mdb"));
}

}  // namespace

frmCor::frmCor(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmCor"));
    setWindowTitle(QStringLiteral("Gestión de Familias"));
    aspectoDialogo::marcoFijo(this, Qt::Window);

    m_texto = new QLineEdit(this);
    m_texto->setObjectName(QStringLiteral("Text1"));
    m_texto->setMaxLength(50);
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("List1"));
    // Both controls share one filter: the list needs it for its focus highlight, the box for
    // Enter.
    m_lista->installEventFilter(this);
    m_texto->installEventFilter(this);

    auto* anadir = new QPushButton(QStringLiteral("Añadir"), this);
    anadir->setObjectName(QStringLiteral("cmdAdd"));
    anadir->setAutoDefault(false);
    auto* borrar = aspectoDialogo::boton(this, aspectoDialogo::Dibujo::Salir, QStringLiteral("Eliminar"),
                                         QStringLiteral("cmdDelete"));
    auto* salir = aspectoDialogo::salir(this, QStringLiteral("cmdClose"));
    connect(anadir, &QPushButton::clicked, this, &frmCor::Anade);
    connect(borrar, &QPushButton::clicked, this, &frmCor::Elimina);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });

    auto* g = new QGridLayout(this);
    g->addWidget(m_texto, 0, 0);
    g->addWidget(anadir, 0, 1);
    // The list spans rows 1 to 3, which puts the delete button level with its top and the close
    // button level with its bottom.
    g->addWidget(m_lista, 1, 0, 3, 1);
    g->addWidget(borrar, 1, 1, Qt::AlignTop);
    g->addWidget(salir, 3, 1, Qt::AlignBottom);
    m_lista->setMinimumSize(260, 260);
    // The size is frozen last, because sizeHint depends on the finished layout and the list's
    // minimum size.
    setFixedSize(sizeHint());
}

QString frmCor::titulo(nombres::Tabla tabla) {
    using nombres::Tabla;
    // There is no default case: suppliers leave the switch and get the empty caption.
    switch (tabla) {
    case Tabla::Bancos: return QStringLiteral("Gestión de Bancos");
    case Tabla::Estado: return QStringLiteral("Gestión de Estados");
    case Tabla::Familia: return QStringLiteral("Gestión de Familias");
    case Tabla::Marca: return QStringLiteral("Gestión de Marcas");
    case Tabla::Ubicacion: return QStringLiteral("Gestión de ubicaciones");
    case Tabla::TDescAbs: return QStringLiteral("Tipos de descuentos totales");
    case Tabla::Proveedores: break;  // suppliers have their own card
    }
    return {};
}

void frmCor::Entrar(nombres::Tabla tabla) {
    frmCor& w = ui::ventana<frmCor>();
    // The table is read before the window is shown, so a failed read ends here and nothing is
    // raised or focused.
    if (!w.fijaTabla(tabla))
        return;
    w.show();
    Basico::Centra_Formulario(&w);
    w.raise();
    w.activateWindow();
    w.m_texto->setFocus();
}

bool frmCor::fijaTabla(nombres::Tabla tabla) {
    // Must be set before Rellena, which takes the table to read from this field.
    m_tabla = tabla;
    setWindowTitle(titulo(tabla));
    return Rellena();
}

bool frmCor::Rellena() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const nombres::Lista l = nombres::lista(m_tabla, false);
    // Restored before the result is checked, so that a message to the user does not appear under
    // the wait cursor.
    QApplication::restoreOverrideCursor();
    // An unread table is never shown as an empty one: the shop would be told
    // it has no banks, and then refused a bank it cannot see as existing.
    if (!ui::lecturaCompleta(this, l.resultado.ok, l.resultado.completo()))
        return false;
    // addItems appends, so without this a second fill would list each name twice.
    m_lista->clear();
    m_lista->addItems(l.nombres);
    return true;
}

QStringList frmCor::nombres() const {
    QStringList r;
    for (int i = 0; i < m_lista->count(); ++i)
        r << m_lista->item(i)->text();
    return r;
}

void frmCor::Anade() {
    const QString texto = m_texto->text();
    if (texto.isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("Ha de escribir el elemento a insertar."));
        m_texto->setFocus();
        return;
    }
    db::Base b = baseVentas();
    // Three outcomes: true when the name exists, false when it is free, and no value when the base
    // did not open or the table could not be read. The last must not pass for "free", or the
    // insert would go ahead unchecked.
    const std::optional<bool> hay = b.estaAbierta() ? nombres::existe(b, m_tabla, texto) : std::nullopt;
    if (!hay) {
        // Nothing was written: the list and the typed name stay for another try.
        ui::dialogos().mensaje(nombres::noLeida(b, m_tabla).texto);
        m_texto->setFocus();
        return;
    }
    if (*hay) {
        ui::dialogos().mensaje(QStringLiteral("Ya existe el elemento a insertar."));
        m_texto->setFocus();
        return;
    }
    // A failed insert is reported, and the list is read again all the same.
    if (const db::Resultado r = nombres::introduce(b, m_tabla, texto); !r)
        ui::dialogos().mensaje(r.texto);
    if (!Rellena())
        return;
    m_texto->clear();
    m_texto->setFocus();
}

void frmCor::Elimina() {
    QListWidgetItem* actual = m_lista->currentItem();
    // In a Qt list the current item can be unselected, so both are checked: the name deleted has
    // to be one the user sees highlighted.
    if (!actual || !actual->isSelected()) {
        ui::dialogos().mensaje(QStringLiteral("Ha de seleccionar el elemento a eliminar."));
        m_texto->setFocus();
        return;
    }
    const QString nombre = actual->text();
    if (ui::dialogos().pregunta(QStringLiteral("¿Está seguro de eliminar ") + nombre + u'?')) {
        db::Base b = baseVentas();
        // A base that did not open gives a result of its own, so both kinds of failure reach the
        // user through the same message below.
        const db::Resultado r = b.estaAbierta() ? nombres::borra(b, m_tabla, nombre) : db::Resultado::de(b);
        // A failed delete changed nothing: the list shown stays true.
        if (!r)
            ui::dialogos().mensaje(r.texto);
        else if (!Rellena())
            return;
    }
    m_texto->setFocus();
}

bool frmCor::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_texto && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        // Key_Return is the main key and Key_Enter the keypad one. Returning true consumes the
        // key, so the box does not handle it as well.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Anade();
            return true;
        }
    }
    // The focus events are not consumed: they go on to the list, which needs them for its own
    // handling.
    if (objeto == m_lista && evento->type() == QEvent::FocusIn)
        ui::resalta(m_lista);
    if (objeto == m_lista && evento->type() == QEvent::FocusOut)
        ui::quitaResalte(m_lista);
    return QWidget::eventFilter(objeto, evento);
}
