#include "reports/estadisticas/marco_estadisticas.h"

#include "core/basico/estado.h"
#include "core/dialogos/ventana_consulta.h"
#include "masters/comun/monedas.h"
#include "platform/files/ficheros.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/fechas.h"
#include "platform/vb/numeros.h"

#include "core/datos/bases.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace marcoEstadisticas {

estadisticas::Periodo periodo(const Fechas& f) {
    return {vb::CDateDia(f.inicio->text()), vb::CDateDia(f.fin->text())};
}

bool sonFechas(const Fechas& f) {
    const estadisticas::Periodo p = periodo(f);
    return p.desde.isValid() && p.hasta.isValid();
}

QStringList nombres(const QString& sql, bool sinVacios) {
    QStringList r;
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (v.estaAbierta())
        (void)v.paraCada(sql, {}, [&](const db::Cursor& c) {
            if (!c.esNulo(0) && !(sinVacios && c.texto(0).isEmpty()))
                r << c.texto(0);
        });  // an unreadable list stays empty: the box still takes typing
    return r;
}

void llena(QComboBox* caja, const QStringList& lista) {
    caja->clear();
    caja->addItems(lista);
    caja->setCurrentIndex(-1);
    caja->setEditText(QString());
}

bool compruebaFechas(const Fechas& f, bool pita) {
    QString aviso;
    if (f.inicio->text().isEmpty() || f.fin->text().isEmpty())
        aviso = QStringLiteral("Han de rellenarse las dos fechas.");
    else if (!sonFechas(f))
        aviso = QStringLiteral("Alguna de las fechas no es válida.");
    if (aviso.isEmpty())
        return true;
    if (pita)
        ui::dialogos().pitido();
    ui::dialogos().mensaje(aviso, ui::Icono::Aviso, ui::kTituloAtencion);
    f.inicio->setFocus();
    return false;
}

QLabel* rotulo(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setMinimumWidth(80);
    return l;
}

namespace {

// Painting a row's band walks the current cell along it: with the grid's
// drawing held until the filling ends, a year's thousands of rows are not
// each scrolled into view and drawn (on a real display that took half a
// minute).
class DibujoRetenido {
public:
    explicit DibujoRetenido(Rejilla& g) : m_g(g), m_antes(g.Redraw()) { m_g.setRedraw(false); }
    ~DibujoRetenido() { m_g.setRedraw(m_antes); }
    DibujoRetenido(const DibujoRetenido&) = delete;
    DibujoRetenido& operator=(const DibujoRetenido&) = delete;

private:
    Rejilla& m_g;
    bool m_antes;
};

}  // namespace

void rellenaArticulos(Rejilla& g, const QList<estadisticas::Articulo>& lista, const QList<int>& orden, bool conMarca,
                      int* banda) {
    const ficheros::Ronda ronda;  // the currency settings read once
    const QString moneda = Basico::Moneda_Trabajo;
    const DibujoRetenido retenido(g);
    g.setRows(int(orden.size()) + 1);
    for (int i = 0; i < orden.size(); ++i) {
        const estadisticas::Articulo& a = lista.at(orden.at(i));
        const int fila = i + 1;
        g.setTextMatrix(fila, 0, QString::number(fila));
        g.setTextMatrix(fila, 1, vb::CStr(a.unidades));
        g.setTextMatrix(fila, 2, a.concepto);
        int c = 3;
        if (conMarca) {
            g.setTextMatrix(fila, c++, a.marca);
            g.setTextMatrix(fila, c++, a.familia);
            g.setTextMatrix(fila, c++, a.proveedor);
        }
        g.setTextMatrix(fila, c, monedas::Formato_Moneda_Articulo(moneda, a.importe(moneda)));
        if (banda)
            consulta::pintaBanda(g, fila, *banda);
    }
}

void rellenaManoObra(Rejilla& g, const QList<estadisticas::ManoObra>& lista, const QList<int>& orden, int* banda) {
    const ficheros::Ronda ronda;
    const DibujoRetenido retenido(g);
    g.setRows(int(orden.size()) + 1);
    for (int i = 0; i < orden.size(); ++i) {
        const estadisticas::ManoObra& m = lista.at(orden.at(i));
        const int fila = i + 1;
        g.setTextMatrix(fila, 0, QString::number(fila));
        g.setTextMatrix(fila, 1, vb::CStr(m.horas));
        g.setTextMatrix(fila, 2, m.nombre);
        g.setTextMatrix(fila, 3, monedas::Formato_Moneda_Articulo(Basico::Moneda_Trabajo, m.importe));
        if (banda)
            consulta::pintaBanda(g, fila, *banda);
    }
}

void imprimeFechas(const QString& etiquetaInicio, const QString& inicio, const QString& etiquetaFin,
                   const QString& fin) {
    impresion::Impresora& imp = impresion::impresora();
    imp.setCurrentX(1000);
    imp.setFontBold(true);
    imp.PrintSeguido(etiquetaInicio);
    imp.setFontBold(false);
    imp.PrintSeguido(inicio);
    imp.setCurrentX(6000);
    imp.setFontBold(true);
    imp.PrintSeguido(etiquetaFin);
    imp.setFontBold(false);
    imp.Print(fin);
}

void muestraTotales(const EtiquetasTotales& e, const estadisticas::Totales& t) {
    e.unidades->setText(t.textoUnidades());
    e.total->setText(t.textoTotal());
    e.media->setText(t.textoArticulos());
    e.horas->setText(t.textoHoras());
    e.obra->setText(t.textoObra());
}

void imprimeTotalesArticulos(const QString& unidades, const QString& articulos, const QString& total, double margen) {
    impresion::Impresora& imp = impresion::impresora();
    imp.setFontBold(true);
    const double y = imp.CurrentY();
    imp.setCurrentX(400);
    imp.PrintSeguido(unidades);
    imp.setCurrentX(4500);
    imp.PrintSeguido(QStringLiteral("Total Artículos: ") + articulos);
    imp.setCurrentY(y);
    consulta::imprimeTotales(QStringLiteral("Total: ") + total, margen);
}

void imprimeEtiqueta(const QString& etiqueta, const QString& valor, double x) {
    consulta::imprimeFiltro(etiqueta, QStringLiteral(" ") + valor, x);
}

}  // namespace marcoEstadisticas
