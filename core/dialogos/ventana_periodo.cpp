/*
 * Runs the date checks, printing and export of the period reports from one table row per window. A
 * window gets its row from ventana() and passes it to the other functions, which branch on its
 * fields and not on the name. compruebaFechas() only reports whether the computation may go on;
 * imprime() and exporta() do not call it, so checking first is up to the caller. Printing turns
 * the filters and sections into one informe::Informe, while export works on the grids themselves.
 */
#include "core/dialogos/ventana_periodo.h"

#include "core/basico/exporta.h"
#include "core/basico/listados.h"
#include "core/datos/reloj.h"
#include "core/dialogos/informe_impreso.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/fechas.h"

#include <QLineEdit>

namespace periodo {

namespace {

using C = Comprobacion;
using T = Tecla;

// frmDec347 is the one row with the short print, a path in imprime() that does not read the row's
// printer and landscape flags.
const Ventana kVentanas[] = {
    // nombre, checks, beep, colours, Esc, Enter computes, printer, landscape, short, grids
    {"frmBen", C::Completa, true, true, T::AlSoltar, false, true, false, false, 2},
    {"frmInfImp", C::Completa, false, true, T::AlPulsar, false, true, true, false, 2},
    {"frmDec347", C::Ninguna, false, false, T::AlPulsar, false, false, false, true, 1},
    {"frmVolVentasClis", C::CadaFecha, false, false, T::AlSoltar, true, false, true, false, 1},
    {"frmRentVar", C::Ninguna, false, false, T::AlSoltar, true, false, true, false, 1},
};

bool esFecha(const QLineEdit* caja) { return vb::CDateDia(caja->text()).isValid(); }

// Returns false in every case so that a check can warn and fail in one statement. The focus moves
// after the message has been requested, to the box the user should correct.
bool avisa(const Ventana& v, const QString& texto, QLineEdit* foco) {
    if (v.pita)
        ui::dialogos().pitido();
    ui::dialogos().mensaje(texto, ui::Icono::Aviso, ui::kTituloAtencion);
    foco->setFocus();
    return false;
}

}  // namespace

const Ventana* ventana(const QString& nombre) {
    for (const Ventana& v : kVentanas)
        if (nombre == QLatin1String(v.nombre))
            return &v;
    return nullptr;
}

// Stops at the first failure, so one call gives at most one message. Under Completa emptiness is
// tested before validity, and the focus goes to inicio whichever of the two boxes is empty.
bool compruebaFechas(const Ventana& v, QLineEdit* inicio, QLineEdit* fin) {
    switch (v.comprobacion) {
    case C::Ninguna: return true;
    case C::Completa:
        if (inicio->text().isEmpty() || fin->text().isEmpty())
            return avisa(v, QStringLiteral("Han de rellenarse las dos fechas."), inicio);
        if (!esFecha(inicio))
            return avisa(v, QStringLiteral("La fecha de inicio no es válida."), inicio);
        if (!esFecha(fin))
            return avisa(v, QStringLiteral("La fecha de fin no es válida."), fin);
        return true;
    case C::CadaFecha:
        if (!esFecha(inicio))
            return avisa(v, QStringLiteral("La fecha inicial no es válida."), inicio);
        if (!esFecha(fin))
            return avisa(v, QStringLiteral("La fecha final no es válida."), fin);
        return true;
    }
    return true;
}

void imprime(const Ventana& v, const QString& caption, const QList<Filtro>& filtros, const QList<Seccion>& secciones) {
    informe::Informe i;
    i.titulo = Basico::tituloListado(caption, Basico::hoy());
    i.que = QStringLiteral("el informe");
    // The short print takes only the tables: filters, section titles and totals passed by the
    // caller are ignored.
    if (v.corta) {
        // The third parties' list: the printer as it is, its table under two
        // blank lines; the header only from the second page on.
        i.cabecera = informe::Cabecera::Ninguna;
        i.fijaImpresora = false;
        i.lineas = {{informe::Pieza{QString(), QStringLiteral(" "), 0}}, {informe::Pieza{QString(), QStringLiteral(" "), 0}}};
        for (const Seccion& s : secciones)
            i.secciones.append({{}, s.tabla, {}});
        informe::imprime(i);
        return;
    }
    i.fijaImpresora = v.fijaImpresora;
    i.apaisado = v.apaisado;
    for (const Filtro& f : filtros)
        i.lineas += informe::filtro(f.etiqueta, f.valor);
    // These two lines already part the filters from the first section, which is why only later
    // sections add a blank line of their own.
    i.lineas += informe::blancas(2);
    for (qsizetype k = 0; k < secciones.size(); ++k) {
        const Seccion& s = secciones.at(k);
        informe::Seccion seccion;
        if (k > 0)
            seccion.antes = informe::blancas(1);
        // The title is followed by an empty line. A second section with a title therefore starts
        // with a blank line, the title, another blank line and then its table.
        if (!s.titulo.isEmpty())
            seccion.antes << informe::Linea{informe::Pieza{s.titulo, QString(), 1000}} << informe::Linea{};
        seccion.tabla = s.tabla;
        for (const QString& t : s.totales)
            seccion.despues.append(informe::total(t));
        i.secciones.append(seccion);
    }
    informe::imprime(i);
}

void exporta(const Ventana& v, QList<const Rejilla*> rejillas, const QList<QList<int>>& columnasPunto) {
    // The row's grid count caps the list: two grids passed for a window with 1 export only the
    // first. A shorter list is taken as it is.
    rejillas = rejillas.mid(0, v.rejillas);
    if (rejillas.isEmpty())
        return;
    QString error;
    // The first grid decides the route for all. If it fails, every grid, this one included, goes
    // to a text file; if it succeeds, a later failure does not switch routes. value() yields an
    // empty column list where columnasPunto has no entry for a grid, so the caller may leave it
    // out.
    if (Basico::Exporta_Excel(*rejillas.first(), &error, columnasPunto.value(0))) {
        for (qsizetype i = 1; i < rejillas.size(); ++i)
            (void)Basico::Exporta_Excel(*rejillas.at(i), nullptr, columnasPunto.value(i));  // its answer is not looked at
        return;
    }
    ui::dialogos().mensaje(Basico::kAvisoSinExcel, ui::Icono::Aviso, ui::kTituloAtencion);
    for (qsizetype i = 0; i < rejillas.size(); ++i) {
        // Tables are announced only when there are several, counted from 1: two grids bring "TABLA
        // 1" and "TABLA 2", each just before its own file chooser.
        if (rejillas.size() > 1)
            ui::dialogos().mensaje(
                QStringLiteral("Indique a continuación la ruta donde se grabará la exportación de la TABLA %1").arg(i + 1),
                ui::Icono::Informacion, ui::kTituloAtencion);
        const QString ruta = Basico::Fichero_Exportacion();
        // An empty path skips this grid only; the loop still asks for the next one.
        if (!ruta.isEmpty())
            (void)Basico::Exporta_Fichero(QString(), *rejillas.at(i), ruta);
    }
}

}  // namespace periodo
