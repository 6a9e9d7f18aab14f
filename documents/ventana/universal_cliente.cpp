// The client or supplier of the document on screen: the client box's entry
// and exit, the application of the record named in it, the quick client
// box, the locators' hand-back and, on repair orders, the appliance chooser.

#include "documents/ventana/frmUniversal.h"

#include "core/ajustes/frmConfGral.h"
#include "core/datos/aperturas.h"
#include "core/datos/bases.h"
#include "core/dialogos/frmYesNoMem.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/finales_universal.h"
#include "documents/ventana/lineas_universal.h"
#include "documents/documento/tercero_documento.h"
#include "documents/numeracion/series.h"
#include "documents/tickets/ajustes_ticket.h"
#include "masters/clientes/frmDatosClis.h"
#include "masters/clientes/frmLocClientes.h"
#include "masters/clientes/frmLocProveedores.h"
#include "masters/clientes/localizador_clientes.h"
#include "masters/clientes/localizador_proveedores.h"
#include "platform/db/base.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace documentos;

namespace {
// The default client of new tickets is no client to add.
bool esClienteTicket(const QString& nombre) {
    return nombre == tickets::AjustesSerie::leeFicheros(series::serieDefecto()).cliente.value_or(QString());
}
}  // namespace

void frmUniversal::entraCliente() {
    QComboBox* c = m_cabecera->cmbClientes;
    if (c->lineEdit())
        c->lineEdit()->selectAll();
    estado().Cliente_Entrada = c->currentText();
}

void frmUniversal::saleCliente() {
    const EstadoUniversal& e = estado();
    if (m_cabecera->cmbClientes->currentText() != e.Cliente_Entrada && e.Mostrando == 0)
        Fija_Datos_Cliente();
}

void frmUniversal::Fija_Datos_Cliente() {
    EstadoUniversal& e = estado();
    if (e.Mostrando != 0)
        return;
    QComboBox* caja = m_cabecera->cmbClientes;
    const QString nombre = caja->currentText();
    const bool compra = EsCompra(e.Nombre_Form);
    if (!nombre.isEmpty()) {
        const terceroDocumento::Busqueda b = terceroDocumento::busca(
            compra, nombre, compra ? frmConfGral::boRepite_Proveedores() : frmConfGral::boRepite_Clientes());
        if (b.encontrado) {
            if (b.repetido) {
                // The user picks; until then the document carries the second.
                if (compra) {
                    frmLocProveedores& loc = frmLocProveedores::Entrar(proveedoresLocalizador::kOrdenNombre, 1, this);
                    loc.buscaRepetido(nombre);
                    loc.activateWindow();
                } else {
                    m_adaptador = std::make_unique<clientesLocalizador::Adaptador>(*this);
                    frmLocClientes& loc = frmLocClientes::Entrar(clientesLocalizador::kOrdenNombre, 1, m_adaptador.get());
                    loc.buscaRepetido(nombre);
                    loc.activateWindow();
                }
            }
            FinalesUniversal* f = m_finales;
            const terceroDocumento::Aplicado a =
                terceroDocumento::aplica(b, e.documento.NivelPrec, f->txtFPago->currentText(), f->txtCCC->text());
            e.documento.NivelPrec = a.NivelPrec;
            f->txtFPago->setEditText(a.forma);
            f->txtCCC->setText(a.cuenta);
            if (tipo() == Tipo::Reps && nombre != e.Cliente_Entrada) {
                // The chooser shows the client's appliances; it answers
                // through recibeAparato.
                (void)receptorAparato::pideAparato(nombre, *this);
            }
        } else if (!compra && !(tipo() == Tipo::Ticket && esClienteTicket(nombre))) {
            if (frmYesNoMem::Pregunta(QStringLiteral("Dicho cliente no existe, ¿desea darlo de alta ahora?"),
                                      QStringLiteral("Atención"), 1) == 1)
                Muestra_Datos_Cliente(false);
        }
    }
    e.Cliente_Entrada = caja->currentText();
}

void frmUniversal::Muestra_Datos_Cliente(bool confirmar) {
    const Documento& d = estado().documento;
    const QString nombre = m_cabecera->cmbClientes->currentText();
    DatosClienteDocumento datos;
    datos.Nombre = nombre;
    // The copy typed earlier for this very name is shown again; otherwise
    // the box fills itself from the client of that name.
    if (!nombre.isEmpty() && nombre == d.clienteAplicado) {
        datos = {d.tercero.Nombre, d.tercero.DNI,  d.tercero.Calle, d.tercero.Poblacion, d.tercero.Provincia,
                 d.tercero.CPostal, d.tercero.Tfno, d.tercero.Tfno2, d.tercero.Movil};
    } else if (!nombre.isEmpty()) {
        db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (const std::optional<clientes::Cliente> c =
                ventas.estaAbierta() ? clientes::porNombre(ventas, nombre) : std::nullopt)
            datos = {nombre, c->Dni, c->Calle, c->Poblacion, c->Provincia, c->CPostal, c->Tfno1, c->Tfno2, c->Movil};
    }
    frmDatosClis::Entrar(*this, confirmar, datos, d.clienteAplicado);
}

void frmUniversal::recibeDatosCliente(const DatosClienteDocumento& d) {
    EstadoUniversal& e = estado();
    e.Mostrando = 1;
    // A client the box has just added joins the list at once.
    if (!d.Nombre.isEmpty() && m_cabecera->cmbClientes->findText(d.Nombre, Qt::MatchFixedString) < 0)
        Rellena_Clientes();
    m_cabecera->cmbClientes->setEditText(d.Nombre);
    e.Mostrando = 0;
    Tercero& t = e.documento.tercero;
    t = Tercero{d.Nombre, d.DNI, d.Calle, d.Tfno, d.Tfno2, d.Movil, d.Poblacion, d.Provincia, d.CPostal};
    e.documento.clienteAplicado = d.Nombre;
}

void frmUniversal::recibeCliente(const clientes::Cliente& c) {
    // The record picked is applied whole: among clients of one name the
    // one chosen is the one the document takes.
    EstadoUniversal& e = estado();
    Documento& d = e.documento;
    e.Mostrando = 1;
    m_cabecera->cmbClientes->setEditText(c.Nombre);
    e.Mostrando = 0;
    d.tercero = Tercero{c.Nombre, c.Dni, c.Calle, c.Tfno1, c.Tfno2, c.Movil, c.Poblacion, c.Provincia, c.CPostal};
    d.clienteAplicado = c.Nombre;
    terceroDocumento::Busqueda b;
    b.encontrado = true;
    b.cliente = c;
    b.formaPago = c.FormaPago;
    const terceroDocumento::Aplicado a =
        terceroDocumento::aplica(b, d.NivelPrec, m_finales->txtFPago->currentText(), m_finales->txtCCC->text());
    d.NivelPrec = a.NivelPrec;
    m_finales->txtFPago->setEditText(a.forma);
    m_finales->txtCCC->setText(a.cuenta);
    const bool otro = c.Nombre != e.Cliente_Entrada;
    e.Cliente_Entrada = c.Nombre;
    if (tipo() == Tipo::Reps && otro)
        (void)receptorAparato::pideAparato(c.Nombre, *this);
}

void frmUniversal::recibe(int, localizador::Via, const localizador::Eleccion& eleccion) {
    // A supplier is known by its name; written into the box, not applied.
    EstadoUniversal& e = estado();
    e.Mostrando = 1;
    m_cabecera->cmbClientes->setEditText(eleccion.clave.toString());
    e.Mostrando = 0;
}

void frmUniversal::recibeAparato(const AparatoDocumento& a) {
    DatosReparacion& r = estado().documento.reparacion;
    r.NSerie = a.NSerie;
    r.Tipo = a.Tipo;
    r.marca = a.Marca;
    r.Modelo = a.Modelo;
}

void frmUniversal::abreLocalizadorTerceros() {
    const EstadoUniversal& e = estado();
    if (tipo() == Tipo::Ped || e.Corrector == -1) {
        frmLocProveedores::Entrar(proveedoresLocalizador::kOrdenNombre, 1, this).activateWindow();
        return;
    }
    m_adaptador = std::make_unique<clientesLocalizador::Adaptador>(*this);
    frmLocClientes::Entrar(clientesLocalizador::kOrdenNombre, 1, m_adaptador.get()).activateWindow();
}

bool frmUniversal::aceptaAparatoNuevo() const {
    return aperturas::existe(kAbreDatosReparacion);
}

void frmUniversal::aparatoNuevo() {
    // The chooser has closed; the dialog opens on the document as it stands.
    (void)aperturas::abre(kAbreDatosReparacion);
    m_lineas->cmbCodigo->setFocus();
}

void frmUniversal::Muestra_Datos_Averia(const QString& Cliente_Prov) {
    EstadoUniversal& e = estado();
    e.documento.clienteAplicado = e.documento.tercero.Nombre;
    // Written, not typed: the name is not looked up nor its appliances offered.
    QComboBox* caja = m_cabecera->cmbClientes;
    e.Mostrando = 1;
    caja->setEditText(Cliente_Prov.isEmpty() ? e.documento.tercero.Nombre : Cliente_Prov);
    e.Mostrando = 0;
    e.Cliente_Entrada = caja->currentText();
}

void frmUniversal::Muestra_Mano_Obra() {
    Actualiza_Final();
}
