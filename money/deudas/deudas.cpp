/*
 * Works out debts by reading one year file after another and joining the rows in memory by
 * document. In each year, overdue maturities are cut into runs of one document and set against its
 * collections by pendientesDe; then documentosSinVencimientos adds the unpaid invoices and
 * delivery notes that have no maturities. Both kinds of debt feed one sum per name, from which the
 * debtors and the total are made at the end. Documents are sorted by day across years, while
 * maturities stay in the order read. A flag shared by all calls lets one calculation run at a
 * time.
 */
#include "money/deudas/deudas.h"

#include "core/basico/estado.h"
#include "core/basico/conversiones.h"
#include "core/datos/bases.h"
#include "money/caja/vencimientos_documento.h"
#include "platform/db/valores.h"
#include "platform/vb/fechas.h"

#include <QHash>
#include <algorithm>
#include <span>
#include <vector>

namespace deudas {

namespace {

// Held through the guard in calculaDeudas; a call that finds it taken gets a refused result
// instead of waiting.
bool g_deudasEnCurso = false;

// The day "dd/MM/yyyy" and its sorting form "yyyyMMdd", from one hand-made
// writing (the locale's toString costs more than the rest of a row); a
// year that has not four digits takes toString's own forms.
struct DiaTextos {
    QString listado, orden;
};
DiaTextos diaTextos(const QDate& d) {
    const db::TextoCorto t = db::diaListadoCorto(d);
    // Only a text of exactly ten characters has its parts at the fixed places used below; other
    // years go through Qt.
    if (t.largo != 10)
        return {d.toString(QStringLiteral("dd/MM/yyyy")), d.toString(QStringLiteral("yyyyMMdd"))};
    const char* l = t.letras;  // dd/MM/yyyy
    // Picks year, month and day by position: "05/03/2024" gives "2024", "03", "05", so "20240305".
    const char orden[8] = {l[6], l[7], l[8], l[9], l[3], l[4], l[0], l[1]};
    return {QString(t.vista()), QString::fromLatin1(orden, 8)};
}

QString diaTexto(const QDate& d) {
    const db::TextoCorto t = db::diaListadoCorto(d);
    return t.largo == 10 ? QString(t.vista()) : d.toString(QStringLiteral("dd/MM/yyyy"));
}

// Keeps the first failure: once the result is not ok, later years leave its message as it is.
void anotaFallo(db::Resultado& r, int ano) {
    if (r.ok)
        r = db::Resultado::fallo(QStringLiteral("No se ha podido leer el año %1; las deudas no lo incluyen.").arg(ano));
}

// The overdue maturities of one document, in date order, against what was
// collected: those still owed, the partly covered one first.
void pendientesDe(std::span<const FilaVenc> venc, std::optional<double> cobrado, const Cabecera& cab, const QDate& hoy,
                  QList<VencimientoPendiente>& salida) {
    // The caller passes at least one maturity, all of the same document and already by date; the
    // first one stands for the document below.
    double suma = 0;
    for (const FilaVenc& v : venc)
        suma += v.importe;
    const double cob = cobrado ? centimos(*cobrado) : 0.0;
    // Nothing is owed when the collections reach the sum of the overdue maturities, so the
    // document adds no row. Rounding to cents keeps binary remainders from passing for a debt.
    if (!(centimos(centimos(suma) - cob) > 0))
        return;
    const FilaVenc& primera = venc.front();
    VencimientoPendiente base;
    base.doc = primera.doc;
    base.numero = Basico::Numero_Con(primera.doc.numero, primera.doc.tipo);
    // A document whose header gives no valid date is shown with today's.
    base.fecha = diaTexto(cab.fecha.isValid() ? cab.fecha : hoy);
    base.nombre = cab.nombre;
    double cubierto = 0;
    int n = 0;
    const std::size_t cuantos = venc.size();
    std::size_t i = 0;
    // Takes maturities until they reach the money collected. With three of 100 and 150 collected
    // it stops after the second: cubierto is 200, and both n and i are 2.
    while (i < cuantos && centimos(cubierto) < cob) {
        cubierto += venc[i].importe;
        ++n;
        ++i;
    }
    auto lista = [&](const FilaVenc& v, int posicion, double deuda) {
        VencimientoPendiente p = base;
        p.posicion = posicion;
        p.fechaVenc = Basico::Fecha_Con_Barras(v.fecha);
        p.deuda = centimos(deuda);
        salida.append(p);
    };
    // Here the last maturity taken is only partly paid. In the same example the second is listed
    // with 200 - 150 = 50, and the third follows whole at position 3. When the money ends exactly
    // on a maturity, nothing is left of it and it is not listed.
    if (n > 0 && centimos(cubierto) > cob)
        lista(venc[i - 1], n, centimos(cubierto) - cob);
    for (; i < cuantos; ++i)
        lista(venc[i], ++n, venc[i].importe);
}

struct TiposLado {
    QString factura, albaran;
};
// These names complete the table names (Gral plus the kind) and are also the kind in each
// document's key, so they have to match the kinds under which collections are stored.
TiposLado tiposDe(int lado) {
    return lado == 1 ? TiposLado{QStringLiteral("Fact"), QStringLiteral("Alb")}
                     : TiposLado{QStringLiteral("Compras"), QStringLiteral("ACompra")};
}

// The unpaid headers of one kind without maturities; `albaran` asks also
// that the note was not passed into another document.
bool documentosSinVencimientos(db::Base& base, int ano, const QString& tipo, bool albaran, const QString& nombre,
                               const QHash<ClaveDocumento, double>& cobros, QList<DocumentoPendiente>& salida,
                               Traza* traza) {
    const QString total = Basico::columnaDeTrabajo(QStringLiteral("TotalMon"));
    QString sql = QStringLiteral("SELECT g.Numero, ifnull(g.Serie, ''), g.Fecha, g.Cliente, g.") + total +
                  QStringLiteral(" FROM Gral") + tipo + QStringLiteral(" g WHERE substr(g.Pago, 1, 1) = '0'");
    db::Parametros p;
    if (albaran)
        sql += QStringLiteral(" AND ifnull(g.Envio, '') = ''");
    if (!nombre.isEmpty()) {
        sql += QStringLiteral(" AND g.Cliente = ? COLLATE BINARY");  // exactly the name, case included
        p.append(nombre);
    }
    sql += QStringLiteral(" AND NOT ") + condicionCalendario(QStringLiteral("Vencimientos"), QStringLiteral("g"));
    // Parameters go in the order of their marks in the text: the name, if there is one, and then
    // the kind. Moving a condition means moving its parameter too.
    p.append(tipo);
    const QString sufijo = albaran ? QStringLiteral("Alb") : QStringLiteral("Fact");
    // The headers come mostly in date order: a day's two texts are made
    // once for the rows that share it.
    std::optional<QDate> diaAnterior;
    DiaTextos dias;
    TextosRepetidos series;
    return lee(
        base, ano, sql, p,
        [&](const db::Cursor& c) {
            DocumentoPendiente d;
            d.doc = {ano, tipo, series.de(c.utf8(1)), c.entero(0)};
            const QDate f = diaDe(c, 2);
            // diaAnterior starts empty, which differs from every QDate, even an invalid one, so
            // the first row always makes its texts.
            if (f != diaAnterior) {
                dias = diaTextos(f);
                diaAnterior = f;
            }
            d.numero = Basico::Numero_Con(d.doc.numero, sufijo);
            d.fecha = dias.listado;
            d.fechaInt = dias.orden;
            d.nombre = c.texto(3);
            const auto cobrado = cobros.constFind(d.doc);
            // A document without collections keeps its whole total. One collected in full or
            // beyond is still listed, with zero or a negative amount.
            d.importe = restaCentimos(centimos(c.real(4)), cobrado != cobros.cend() ? centimos(*cobrado) : 0.0);
            salida.append(std::move(d));
        },
        traza);
}

// The documents in the order of their "yyyyMMdd" texts, stably: small
// keys are sorted, not the documents, and a day of four-digit year
// compares as its number (the same order as its text).
void ordenaPorFecha(QList<DocumentoPendiente>& documentos) {
    struct Clave {
        int dia;  // yyyymmdd, or -1 where the text decides
        qsizetype i;
    };
    std::vector<Clave> claves;
    claves.reserve(std::size_t(documentos.size()));
    for (qsizetype i = 0; i < documentos.size(); ++i) {
        const QString& t = documentos.at(i).fechaInt;
        // Eight ASCII digits become a number, "20240305" giving 20240305. Any other length or
        // character gives -1, which also ends the loop.
        int dia = t.size() == 8 ? 0 : -1;
        for (qsizetype k = 0; k < t.size() && dia >= 0; ++k)
            dia = t.at(k).isDigit() && t.at(k).unicode() < 128 ? dia * 10 + (t.at(k).unicode() - u'0') : -1;
        claves.push_back({dia, i});
    }
    std::stable_sort(claves.begin(), claves.end(), [&documentos](const Clave& a, const Clave& b) {
        // Numbers are compared only when both keys have one; a single -1 sends the pair back to
        // the texts, which give the same order for four-digit years.
        if (a.dia >= 0 && b.dia >= 0)
            return a.dia < b.dia;
        return documentos.at(a.i).fechaInt < documentos.at(b.i).fechaInt;
    });
    QList<DocumentoPendiente> ordenados;
    ordenados.reserve(documentos.size());
    // Moving waits until the sort is over, because the comparison still reads the texts in the old
    // list. Each index occurs once, so no document is moved twice.
    for (const Clave& c : claves)
        ordenados.append(std::move(documentos[c.i]));
    documentos = std::move(ordenados);
}

}  // namespace

Deudas calculaDeudas(int lado, const QString& nombre, const QDate& hoy, Traza* traza) {
    Deudas r;
    const Exclusivo guarda(g_deudasEnCurso);
    if (!guarda.concedido()) {
        r.rechazado = true;
        r.resultado = db::Resultado::fallo(kCalculoEnCurso);
        return r;
    }
    // Blanks count as no name, but a real name is used untrimmed, since it is matched exactly.
    const QString filtro = nombre.trimmed().isEmpty() ? QString() : nombre;
    // Strictly before today: a maturity due today is not yet overdue.
    const QString condicion = QStringLiteral("Fecha COLLATE BINARY < ?");
    const db::Parametros params{hoy.toString(QStringLiteral("yyyyMMdd"))};
    const TiposLado tipos = tiposDe(lado);
    // One name: only the rows of numbers some document of that name holds
    // are read (the documents themselves are still matched by their own
    // header below).
    QString deNombre;
    db::Parametros paramsNombre;
    if (!filtro.isEmpty()) {
        deNombre = QStringLiteral(" AND ID IN (SELECT Numero FROM Gral%1 WHERE Cliente = ? COLLATE BINARY "
                                  "UNION ALL SELECT Numero FROM Gral%2 WHERE Cliente = ? COLLATE BINARY)")
                       .arg(tipos.factura, tipos.albaran);
        // One value for each of the two subqueries. They are appended after the day because
        // deNombre follows the date condition in the text.
        paramsNombre = {filtro, filtro};
    }
    QHash<QString, double> porNombre;
    // Rows without a name add to no debtor, and so not to the total either, though they stay in
    // their lists.
    auto suma = [&porNombre](const QString& n, double importe) {
        if (!n.isEmpty() && importe != 0)
            porNombre[n] += importe;
    };

    for (int ano : Basico::anosConBase(Basico::Primer_Ano(), hoy.year())) {
        db::Base base = Basico::abreBase(Basico::nombreBaseAno(ano));
        QList<FilaVenc> venc;
        QHash<ClaveDocumento, double> cobros;
        QHash<ClaveDocumento, Cabecera> cabeceras;
        if (!base.estaAbierta() ||
            !leeVencimientos(base, ano, lado, condicion + deNombre, params + paramsNombre, venc, traza) ||
            !leeCobros(base, ano, lado, cobros, traza, deNombre, paramsNombre) ||
            !leeCabeceras(base, ano, lado, condicion + deNombre, params + paramsNombre, venc, cabeceras, traza)) {
            // The year is left out whole, before anything of it has reached the lists, and the
            // loop goes on with the next.
            anotaFallo(r.resultado, ano);
            continue;
        }
        // The rows come grouped by document (number, kind, series), by date within it.
        for (qsizetype i = 0; i < venc.size();) {
            qsizetype j = i;
            // Finds the end of the document's run. This relies on equal keys being adjacent: a
            // document split in two runs would have its collections counted against each. The
            // first comparison always holds, so every pass moves on.
            while (j < venc.size() && venc.at(j).doc == venc.at(i).doc)
                ++j;
            const ClaveDocumento& k = venc.at(i).doc;
            const Cabecera cab = cabeceras.value(k);
            // The query chose by number alone, and the same number may belong to another kind or
            // series under another name, so the header decides here.
            if (filtro.isEmpty() || cab.nombre == filtro) {
                QList<VencimientoPendiente> propias;
                const auto c = cobros.constFind(k);
                pendientesDe(std::span<const FilaVenc>(venc.constData() + i, std::size_t(j - i)),
                             c != cobros.cend() ? std::optional<double>(*c) : std::nullopt, cab, hoy, propias);
                for (const VencimientoPendiente& p : std::as_const(propias))
                    suma(p.nombre, p.deuda);
                r.vencimientos.append(propias);
            }
            i = j;
        }
        if (!documentosSinVencimientos(base, ano, tipos.factura, false, filtro, cobros, r.documentos, traza) ||
            !documentosSinVencimientos(base, ano, tipos.albaran, true, filtro, cobros, r.documentos, traza))
            anotaFallo(r.resultado, ano);
    }
    ordenaPorFecha(r.documentos);
    for (const DocumentoPendiente& d : std::as_const(r.documentos))
        suma(d.nombre, d.importe);

    // The hash has no useful order, hence the sort below: largest first, equal amounts by name. A
    // name whose debts and excess collections cancel out still appears, with 0.
    for (auto it = porNombre.cbegin(); it != porNombre.cend(); ++it)
        r.deudores.append({it.key(), centimos(it.value())});
    std::sort(r.deudores.begin(), r.deudores.end(), [](const Deudor& a, const Deudor& b) {
        return a.importe != b.importe ? a.importe > b.importe : a.nombre < b.nombre;
    });
    // Adds amounts already rounded, so the total agrees with the column of debtors; a negative one
    // lowers it.
    for (const Deudor& d : std::as_const(r.deudores))
        r.total += d.importe;
    r.total = centimos(r.total);
    return r;
}

}  // namespace deudas
