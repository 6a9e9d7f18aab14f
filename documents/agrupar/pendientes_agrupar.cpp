/*
 * Lists the documents of one year that were not passed on yet, and moves rows between two lists.
 * cargaPendientes opens the year's database, chooses the conditions from the filter and has
 * leeFuente append the rows of one table, or of two in sales mode, to the same list. The letter
 * given to a row there is what tipoDe later turns back into a kind. When a read fails, rows may
 * already be in the list beside the error, so the result must be looked at before the rows.
 */
#include "documents/agrupar/pendientes_agrupar.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "documents/documento/tablas_documento.h"
#include "platform/db/base.h"

#include <QRegularExpression>

namespace agrupar {

using documentos::Tipo;

// The letter "A" stands for sales and purchase delivery notes alike, so `compra` must be the mode
// the list was loaded with.
Tipo tipoDe(const Pendiente& p, bool compra) {
    if (p.letra == QLatin1String("A"))
        return compra ? Tipo::ACompra : Tipo::Alb;
    return Tipo::Reps;
}

std::optional<int> anoDeCaja(const QString& texto) {
    static const QRegularExpression cuatro(QStringLiteral("^[0-9]{4}$"));
    const QString t = texto.trimmed();
    // Four ASCII digits cannot make toInt fail or overflow, and the database name is then built
    // from the number, not from the typed text: " 2024 " gives 2024.
    if (!cuatro.match(t).hasMatch())
        return std::nullopt;
    const int ano = t.toInt();
    if (!Basico::existeEnDatos(Basico::nombreBaseAno(ano)))
        return std::nullopt;
    return ano;
}

namespace {

// A pending row: Envio Null, or blank or "0" as enlaces::pasado reads it.
const QString kPendiente = QStringLiteral("(Envio IS NULL OR TRIM(Envio) = '' OR TRIM(Envio) = '0')");

// `condicion` is joined into the query as it stands, so it must be fixed text, with its values in
// `params` in the order of the question marks. Rows are added to `filas` without clearing it.
bool leeFuente(db::Base& b, Tipo tipo, const QString& letra, const QString& condicion, const QList<QVariant>& params,
               QList<Pendiente>& filas) {
    // The column is chosen at run time; the alias Total lets the loop read it under one name.
    const QString total = Basico::columnaDeTrabajo(QStringLiteral("TotalMon"));
    QString sql = QStringLiteral("SELECT Numero, Serie, Fecha, Cliente, ") + total + QStringLiteral(" AS Total FROM ") +
                  db::comillas(tablas::nombre(QStringLiteral("Gral"), tipo)) + QStringLiteral(" WHERE ") + kPendiente;
    if (!condicion.isEmpty())
        sql += QStringLiteral(" AND ") + condicion;
    sql += QStringLiteral(" ORDER BY rowid");
    const db::Filas leidas = b.consulta(sql, params);
    for (const db::Fila& r : leidas) {
        Pendiente p;
        p.numero = r.entero(QStringLiteral("Numero"));
        p.letra = letra;
        const QDateTime fecha = r.fecha(QStringLiteral("Fecha"));
        p.fecha = fecha.isValid() ? fecha.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
        p.cliente = r.texto(QStringLiteral("Cliente"));
        // A Null total stays blank, apart from a real zero.
        p.total = r.esNulo(QStringLiteral("Total")) ? QString() : Basico::Formato_Importe(r.real(QStringLiteral("Total")));
        p.serie = r.texto(QStringLiteral("Serie"));
        filas.append(p);
    }
    return leidas.ok;
}

}  // namespace

Lista cargaPendientes(const Filtro& f) {
    Lista l;
    db::Base b = Basico::abreBase(Basico::nombreBaseAno(f.ano));
    if (!b.estaAbierta()) {
        l.resultado = db::Resultado::de(b, QStringLiteral("No se pudo abrir la base de datos del año %1").arg(f.ano));
        return l;
    }
    const bool conCliente = !f.cliente.isEmpty();
    bool ok = true;
    if (f.compra) {
        if (conCliente)
            ok = leeFuente(b, Tipo::ACompra, QStringLiteral("A"), QStringLiteral("Cliente = ?"), {f.cliente}, l.filas);
        else if (f.serie.isEmpty())
            ok = leeFuente(b, Tipo::ACompra, QStringLiteral("A"), QString(), {}, l.filas);
        else
            ok = leeFuente(b, Tipo::ACompra, QStringLiteral("A"), QStringLiteral("Serie = ?"), {f.serie}, l.filas);
    } else {
        ok = conCliente ? leeFuente(b, Tipo::Alb, QStringLiteral("A"), QStringLiteral("Cliente = ?"), {f.cliente}, l.filas)
                        : leeFuente(b, Tipo::Alb, QStringLiteral("A"), QStringLiteral("Serie = ?"), {f.serie}, l.filas);
        // Repair orders are held to the series even with a client, unlike the delivery notes
        // above. After a failed first read the second is skipped, so the error taken below is
        // still the first one's.
        ok = ok && (conCliente ? leeFuente(b, Tipo::Reps, QStringLiteral("R"), QStringLiteral("Serie = ? AND Cliente = ?"),
                                           {f.serie, f.cliente}, l.filas)
                               : leeFuente(b, Tipo::Reps, QStringLiteral("R"), QStringLiteral("Serie = ?"), {f.serie},
                                           l.filas));
    }
    if (!ok)
        l.resultado = db::Resultado::de(b, QStringLiteral("No se pudieron leer los documentos pendientes del año %1").arg(f.ano));
    return l;
}

// takeAt needs a valid index, hence the check. The rows behind the moved one shift down: moving
// row 1 twice out of A, B, C takes B and then C.
bool mueve(QList<Pendiente>& desde, QList<Pendiente>& hacia, int fila) {
    if (fila < 0 || fila >= desde.size())
        return false;
    hacia.append(desde.takeAt(fila));
    return true;
}

int Indice_Cliente(const QStringList& clientes, const QString& nombre) {
    for (int i = 0; i < clientes.size(); ++i)
        if (clientes[i] == nombre)
            return i;
    return -1;
}

}  // namespace agrupar
