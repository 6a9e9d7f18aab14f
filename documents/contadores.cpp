/*
 * Keeps the last-used numbers in the Contadores table of Ventas.mdb, one row per key and, for some
 * keys, per series. One pair of functions reads or sets a single counter, and the other loads or
 * stores a whole set as texts. Each opens its own connection, finds the row through the same
 * lookup and writes inside a transaction. Whether the series takes part in that lookup depends on
 * the key, and the two pairs decide it by different rules.
 */
#include "documents/contadores.h"

#include "core/bases.h"
#include "platform/db/base.h"
#include "platform/db/transaccion.h"
#include "platform/vb/numeros.h"

#include <limits>
#include <optional>

namespace contadores {

namespace {

const QString kVentas = QStringLiteral("Ventas.mdb");

struct FilaContador {
    // Identifies the exact row found, so that an update changes it alone even if the key and
    // series are repeated.
    qint64 rowid = 0;
    QVariant contador;  // Null kept apart from 0
};

// The first row of the key (and series, when `conSerie`) in table order;
// nothing when there is none or the query failed (then *ok is false).
std::optional<FilaContador> busca(db::Base& base, const QString& clave, const QString& serie, bool conSerie,
                                  bool* ok = nullptr) {
    // With duplicates the lowest rowid wins, so reads and writes settle on the same row. A row
    // whose Serie is Null can't match `Serie = ?`; it is found only by key alone.
    const db::Filas filas =
        conSerie ? base.consulta(QStringLiteral("SELECT rowid AS fila, Contador FROM Contadores "
                                                "WHERE Nombre_Form = ? AND Serie = ? ORDER BY rowid LIMIT 1"),
                                 {clave, serie})
                 : base.consulta(QStringLiteral("SELECT rowid AS fila, Contador FROM Contadores "
                                                "WHERE Nombre_Form = ? ORDER BY rowid LIMIT 1"),
                                 {clave});
    if (ok)
        *ok = filas.ok;
    if (!filas.ok || filas.isEmpty())
        return std::nullopt;
    return FilaContador{filas.first().entero(QStringLiteral("fila")), filas.first().valor(QStringLiteral("Contador"))};
}

// A Long as the old field held it: 0 for Null or a value beyond 32 bits.
int comoLong(const QVariant& v) {
    // A stored 3000000000 gives 0 instead of a wrapped number; 2147483647 still passes.
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return 0;
    return int(n);
}

bool inserta(db::Base& base, const QString& clave, int contador, const QVariant& serie) {
    return base.ejecuta(QStringLiteral("INSERT INTO Contadores (Nombre_Form, Contador, Serie) VALUES (?, ?, ?)"),
                        {clave, contador, serie});
}

bool fijaFila(db::Base& base, qint64 rowid, int contador) {
    return base.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = ? WHERE rowid = ?"), {contador, rowid});
}

}  // namespace

// Movs drops its series only when writing: fijaUltimo takes the first Movs row of any series,
// while ultimoNumero looks for the given one.
bool porClaveSola(const QString& clave, bool alEscribir) {
    auto es = [&clave](const char* k) { return clave.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; };
    return es("Recibos") || es("Vales") || (alEscribir && es("Movs"));
}

// Reading may write: a counter without a row gets one at 0. A result of 0 can also mean that the
// base didn't open, the query failed, or the value is Null or too big.
int ultimoNumero(const QString& clave, const QString& serie) {
    db::Base base = Basico::abreBase(kVentas);
    if (!base.estaAbierta())
        return 0;
    const bool conSerie = !porClaveSola(clave, false);
    bool ok = false;
    if (auto fila = busca(base, clave, serie, conSerie, &ok))
        return comoLong(fila->contador);
    if (!ok)
        return 0;
    // Look again under the write lock, so two stations never both add it.
    db::Transaccion tr(base);
    if (auto fila = busca(base, clave, serie, conSerie))
        return comoLong(fila->contador);
    inserta(base, clave, 0, conSerie ? QVariant(serie) : db::nulo());
    tr.commit();
    return 0;
}

// Sets the value outright, without comparing, so a counter can also go down. A value that doesn't
// fit a Long leaves the stored one as it was.
void fijaUltimo(double valor, const QString& clave, const QString& serie) {
    bool cabe = false;
    const int numero = vb::CLng(valor, &cabe);
    if (!cabe)
        return;
    db::Base base = Basico::abreBase(kVentas);
    if (!base.estaAbierta())
        return;
    db::Transaccion tr(base);
    if (auto fila = busca(base, clave, serie, !porClaveSola(clave, true)))
        fijaFila(base, fila->rowid, numero);
    else
        inserta(base, clave, numero, serie);
    tr.commit();
}

const QStringList& clavesCarga() {
    static const QStringList claves = {"Fact", "Alb",  "Reps", "Pres",    "Compras",  "Recibos",     "Ticket", "Vales",
                                       "Movs", "Ped",  "ACompra", "Arts", "Clientes", "Proveedores", "RMA"};
    return claves;
}

// The same keys as clavesCarga, with Ticket moved to second place; a key added to one list belongs
// in the other too.
const QStringList& clavesGrabacion() {
    static const QStringList claves = {"Fact", "Ticket", "Alb",     "Reps", "Pres",     "Compras",     "Recibos", "Vales",
                                       "Movs", "Ped",    "ACompra", "Arts", "Clientes", "Proveedores", "RMA"};
    return claves;
}

// Not the opposite of porClaveSola: Ped is found here by key alone, but ultimoNumero looks it up
// by series.
bool ventanaPorSerie(const QString& clave) {
    static const QStringList porSerie = {"Fact", "Alb", "Reps", "Pres", "Compras", "Ticket"};
    return porSerie.contains(clave, Qt::CaseInsensitive);
}

Casillas leeCasillas(const QString& serie) {
    Casillas r;
    db::Base base = Basico::abreBase(kVentas);
    if (!base.estaAbierta())
        return r;
    db::Transaccion tr(base);
    for (const QString& clave : clavesCarga()) {
        bool ok = false;
        auto fila = busca(base, clave, serie, ventanaPorSerie(clave), &ok);
        if (!ok)
            return Casillas{};  // no table to read: nothing shown, nothing added
        if (fila) {
            // A Null counter adds no text for its key, unlike a missing row, which is added and
            // shown as "0".
            if (fila->contador.isValid())
                r.textos.insert(clave, QString::number(fila->contador.toLongLong()));
            continue;
        }
        const bool esRma = clave.compare(QLatin1String("RMA"), Qt::CaseInsensitive) == 0;
        if (!inserta(base, clave, 0, esRma ? QString() : serie))
            tr.toleraFallos();
        r.textos.insert(clave, QStringLiteral("0"));
    }
    tr.commit();
    r.ok = true;
    return r;
}

// Only updates rows, never adds them: leeCasillas is what creates the missing ones.
bool grabaCasillas(const QString& serie, const QHash<QString, QString>& textos) {
    db::Base base = Basico::abreBase(kVentas);
    if (!base.estaAbierta())
        return false;
    db::Transaccion tr(base);
    for (const QString& clave : clavesGrabacion()) {
        const auto texto = textos.constFind(clave);
        // A key absent from `textos`, or whose number doesn't fit a Long, keeps its stored
        // counter, and the result can still be true.
        if (texto == textos.cend())
            continue;
        bool cabe = false;
        const int numero = vb::CLng(vb::Val(*texto), &cabe);
        if (!cabe)
            continue;
        auto fila = busca(base, clave, serie, ventanaPorSerie(clave));
        // One key without a row, or whose update fails, doesn't stop the loop; the remaining keys
        // are still tried.
        if (!fila || !fijaFila(base, fila->rowid, numero))
            tr.toleraFallos();
    }
    return tr.commit();
}

}  // namespace contadores
