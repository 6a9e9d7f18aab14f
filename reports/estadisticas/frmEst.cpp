#include "reports/estadisticas/frmEst.h"

#include "core/basico/estado.h"
#include "core/basico/exporta.h"
#include "core/basico/listados.h"
#include "core/datos/avisos_principal.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/ventana_consulta.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/teclas.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "reports/estadisticas/estadisticas_documentos.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kNombreEst = QStringLiteral("frmEst");

}  // namespace

frmEst::frmEst(QWidget* padre) : QWidget(padre) {
    setObjectName(kNombreEst);
    aspectoFichas::fondo(this);
    m_cmbClientes = aspectoFichas::comboEditable(this, "cmbClientes");
    m_label3 = aspectoFichas::etiqueta(this, QStringLiteral("&Cliente:"), m_cmbClientes);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_fechas = marcoEstadisticas::fechas(this, QStringLiteral("Fecha &Inicial:"), QStringLiteral("F&echa Final:"));
    m_optCantidad = new QRadioButton(QStringLiteral("Cantidad"), this);
    m_optCantidad->setObjectName(QStringLiteral("optCantidad"));
    m_optConcepto = new QRadioButton(QStringLiteral("Concepto"), this);
    m_optConcepto->setObjectName(QStringLiteral("optConcepto"));
    m_optCantidad->setChecked(true);
    auto* orden = new QGroupBox(QStringLiteral("Ordenar por:"), this);
    auto* ordenFila = new QHBoxLayout(orden);
    ordenFila->addWidget(m_optCantidad);
    ordenFila->addWidget(m_optConcepto);
    connect(m_optCantidad, &QRadioButton::clicked, this, &frmEst::Reordena);
    connect(m_optConcepto, &QRadioButton::clicked, this, &frmEst::Reordena);

    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(480, 180);
    m_grid2 = new Rejilla(this);
    m_grid2->setObjectName(QStringLiteral("Grid2"));
    m_grid2->setMinimumSize(480, 120);
    m_lblUnidades = marcoEstadisticas::rotulo(this, "lblUnidades");
    m_lblMedia = marcoEstadisticas::rotulo(this, "lblMedia");
    m_label11 = marcoEstadisticas::rotulo(this, "Label11");
    m_label8 = marcoEstadisticas::rotulo(this, "Label8");
    m_lblTotal = marcoEstadisticas::rotulo(this, "lblTotal");
    m_label7 = aspectoFichas::etiqueta(this, QStringLiteral("Unidades Vendidas:"));
    m_label7->setObjectName(QStringLiteral("Label7"));

    auto* filtros = new QGridLayout;
    filtros->addWidget(m_label3, 0, 0);
    filtros->addWidget(m_cmbClientes, 0, 1);
    filtros->addLayout(m_fechas.fila, 1, 0, 1, 2);
    filtros->addWidget(orden, 2, 0, 1, 2);

    auto totales = [this](QLabel* a, QLabel* va, const QString& tb, QLabel* vb) {
        auto* f = new QHBoxLayout;
        f->addWidget(a);
        f->addWidget(va);
        f->addStretch(1);
        f->addWidget(aspectoFichas::etiqueta(this, tb));
        f->addWidget(vb);
        return f;
    };
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Artículos y Material:")));
    todo->addWidget(m_grid, 2);
    todo->addLayout(totales(m_label7, m_lblUnidades, QStringLiteral("Total Artículos:"), m_lblMedia));
    todo->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Mano de Obra:")));
    todo->addWidget(m_grid2, 1);
    todo->addLayout(totales(aspectoFichas::etiqueta(this, QStringLiteral("Horas Trabajadas:")), m_label11,
                            QStringLiteral("Total Mano Obra:"), m_label8));
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("T O T A L :")));
    total->addWidget(m_lblTotal);
    todo->addLayout(total);

    auto* calcula = consulta::boton(this, consulta::Boton::Calcular, QStringLiteral("Command1"));
    auto* cierra = consulta::boton(this, consulta::Boton::Cerrar, QStringLiteral("Command2"));
    auto* imprime = consulta::boton(this, consulta::Boton::Imprimir, QStringLiteral("Command26"));
    auto* exporta = consulta::boton(this, consulta::Boton::Exportar, QStringLiteral("Command3"));
    connect(calcula, &QPushButton::clicked, this, &frmEst::Recalcula);
    connect(cierra, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(imprime, &QPushButton::clicked, this, &frmEst::Imprime);
    connect(exporta, &QPushButton::clicked, this, &frmEst::Exporta);
    todo->addLayout(aspectoDialogo::filaBotones({calcula, imprime, exporta, cierra}));
    setTabOrder(m_cmbClientes, m_fechas.inicio);
    setTabOrder(m_fechas.inicio, m_fechas.fin);
    ui::enterAlSoltar(this, [this] { Recalcula(); });
    Prepara_Rejillas();
}

void frmEst::Muestra(const QString& tipo, const QString& tipoEnvio, const QString& titulo) {
    frmEst& w = ui::ventana<frmEst>();
    const bool carga = w.Nombre_Form != tipo || w.Tipo_Envio != tipoEnvio;
    w.Tipo_Envio = tipoEnvio;
    w.Nombre_Form = tipo;
    w.setWindowTitle(titulo);
    if (carga) {
        // Another kind: its names, its captions and its month, at once.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        w.Carga_Nombres();
        w.Prepara_Rejillas();
        marcoEstadisticas::mesEnCurso(w.m_fechas);
        w.m_label7->setText(tipo == QLatin1String("Compras") ? QStringLiteral("Unidades Compradas: ")
                                                              : QStringLiteral("Unidades Vendidas:"));
        aspectoFichas::presenta(&w);
        w.Calcula_Estadistica();
        QApplication::restoreOverrideCursor();
        return;
    }
    aspectoFichas::presenta(&w);
}

void frmEst::Carga_Nombres() {
    const bool compras = Nombre_Form == QLatin1String("Compras");
    m_label3->setText(compras ? QStringLiteral("&Proveedor:") : QStringLiteral("&Cliente:"));
    marcoEstadisticas::llena(m_cmbClientes,
                             marcoEstadisticas::nombres(compras ? QStringLiteral("SELECT Proveedor FROM Proveedores ORDER BY Proveedor")
                                                                : QStringLiteral("SELECT Nombre FROM Clientes ORDER BY Nombre")));
}

void frmEst::Prepara_Rejillas() {
    marcoEstadisticas::preparaRejilla(*m_grid, {{QString(), 300}, {QStringLiteral("Cantidad"), 1000},
                                                 {QStringLiteral("Concepto"), 4200},
                                                 {QStringLiteral("Base Imponible"), 1500}});
    marcoEstadisticas::preparaRejilla(*m_grid2, {{QString(), 300}, {QStringLiteral("Horas"), 1000},
                                                  {QStringLiteral("Concepto"), 4200},
                                                  {QStringLiteral("Base Imponible"), 1500}});
}

void frmEst::Calcula_Estadistica() {
    if (m_calculando)
        return;
    m_calculando = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const estadisticas::Documentos d = estadisticas::documentos(
        {Nombre_Form, Tipo_Envio, m_cmbClientes->currentText(), marcoEstadisticas::periodo(m_fechas)});
    m_acumulados = d.acumulados;
    marcoEstadisticas::muestraTotales({m_lblUnidades, m_lblTotal, m_lblMedia, m_label11, m_label8},
                                      estadisticas::totales(m_acumulados, Basico::Moneda_Trabajo));
    Rellena_Rejillas();
    m_fechas.inicio->setFocus();
    QApplication::restoreOverrideCursor();
    m_calculando = false;
    if (!d.resultado)
        ui::dialogos().mensaje(d.resultado.completo(), ui::Icono::Aviso);
}

void frmEst::Rellena_Rejillas() {
    Prepara_Rejillas();
    const estadisticas::Orden o =
        m_optConcepto->isChecked() ? estadisticas::Orden::Concepto : estadisticas::Orden::Cantidad;
    marcoEstadisticas::rellenaArticulos(*m_grid, m_acumulados.articulos(),
                                        estadisticas::ordenArticulos(m_acumulados.articulos(), o), false, &m_banda);
    marcoEstadisticas::rellenaManoObra(*m_grid2, m_acumulados.manoObra(),
                                       estadisticas::ordenManoObra(m_acumulados.manoObra(), o), &m_banda);
}

void frmEst::Recalcula() {
    if (m_calculando || !marcoEstadisticas::compruebaFechas(m_fechas, true))
        return;
    Calcula_Estadistica();
}

void frmEst::Reordena() {
    if (!marcoEstadisticas::sonFechas(m_fechas)) {
        m_fechas.inicio->setFocus();
        return;
    }
    Rellena_Rejillas();
    m_fechas.inicio->setFocus();
}

QString frmEst::etiqueta(const char* nombre) const {
    const auto* l = findChild<QLabel*>(QString::fromLatin1(nombre));
    return l ? l->text() : QString();
}

void frmEst::Imprime() {
    if (m_calculando)
        return;
    const consulta::Impresion& datos = *consulta::impresion(kNombreEst);
    emit avisosPrincipal::avisos().fijaImpresora();
    impresion::Impresora& imp = impresion::impresora();
    const int fila = m_grid->Row();
    const int fila2 = m_grid2->Row();
    int pagina = 0;
    const QString titulo = consulta::tituloPagina(datos, windowTitle(), Basico::hoy());
    Basico::empiezaListado(pagina, titulo, {});
    imp.Print();
    marcoEstadisticas::imprimeFechas(QStringLiteral("Fecha Inicial: "), m_fechas.inicio->text(),
                                     QStringLiteral("Fecha Final: "), m_fechas.fin->text());
    imp.Print();
    if (!m_cmbClientes->currentText().isEmpty())
        marcoEstadisticas::imprimeEtiqueta(m_label3->text(), m_cmbClientes->currentText());
    imp.Print();
    imp.Print();
    Basico::Imprime_Rejilla(pagina, *m_grid, titulo);
    consulta::reponeSeleccion(*m_grid, fila);
    imp.Print();
    imp.Print();
    Basico::Imprime_Rejilla(pagina, *m_grid2, titulo);
    consulta::reponeSeleccion(*m_grid2, fila2);
    imp.Print();
    imp.Print();
    marcoEstadisticas::imprimeTotalesArticulos(m_label7->text() + m_lblUnidades->text(), m_lblMedia->text(), m_lblTotal->text(),
                                               datos.margenTotales);
    impresion::terminaDocumento(imp, QStringLiteral("la estadística"));
}

void frmEst::Exporta() {
    if (!m_calculando)
        Basico::Exporta_Rejilla(*m_grid, {3});  // the amount (units are written with ",")
}
