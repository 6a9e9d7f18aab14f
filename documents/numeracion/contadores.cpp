#include "documents/numeracion/contadores.h"

#include "core/datos/bases.h"
#include "core/datos/filas_contadores.h"
#include "core/datos/unidad_trabajo.h"
#include "platform/db/base.h"
#include "platform/db/transaccion.h"
#include "platform/vb/numeros.h"

#include <limits>
#include <optional>

namespace contadores {

namespace {

const QString kVentas = QStringLiteral("Ventas.mdb");

// A Long as the old field held it: 0 for Null or a value beyond 32 bits.
int comoLong(const QVariant& v) {
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return 0;
    return int(n);
}

bool fijaFila(db::Base& base, qint64 rowid, int contador) {
    return base.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = ? WHERE rowid = ?"), {contador, rowid});
}

}  // namespace

int ultimoNumero(db::Base& base, const QString& clave, const QString& serie) {
    const bool conSerie = !filasContadores::porClaveSola(clave);
    bool ok = false;
    if (auto fila = filasContadores::filaContador(base, clave, serie, conSerie, &ok))
        return comoLong(fila->contador);
    if (!ok)
        return 0;
    // Look again under the write lock, so two stations never both add it.
    db::Transaccion tr(base);
    if (!tr.activa())
        return 0;
    if (auto fila = filasContadores::filaContador(base, clave, serie, conSerie))
        return comoLong(fila->contador);
    if (!filasContadores::anadeContador(base, clave, 0, filasContadores::serieNueva(clave, serie)))
        return 0;
    // A row that could not be added reads as 0 all the same: the caller's
    // save then raises the counter and finds the failure there.
    (void)tr.commit();
    return 0;
}

int ultimoNumero(const QString& clave, const QString& serie) {
    // On the connection the window's save then takes.
    int ultimo = 0;
    (void)Basico::UnidadTrabajo::lee({}, [&](db::Base& ventas) {
        ultimo = ultimoNumero(ventas, clave, serie);
        return true;
    });
    return ultimo;  // 0 when Ventas.mdb cannot be read, as before
}

db::Resultado fijaUltimo(db::Base& base, double valor, const QString& clave, const QString& serie) {
    bool cabe = false;
    const int numero = vb::CLng(valor, &cabe);
    if (!cabe)
        return db::Resultado::fallo(QStringLiteral("El contador %1 no admite el valor %2").arg(clave).arg(valor));
    db::Transaccion tr(base);
    if (!tr.activa())
        return tr.inicio();
    bool ok = false;
    auto fila = filasContadores::filaContador(base, clave, serie, !filasContadores::porClaveSola(clave), &ok);
    if (!ok || !(fila ? fijaFila(base, fila->rowid, numero) : filasContadores::anadeContador(base, clave, numero, serie)))
        return db::Resultado::de(base, QStringLiteral("No se pudo guardar el contador"));
    return tr.commit();
}

db::Resultado fijaUltimo(double valor, const QString& clave, const QString& serie) {
    Basico::UnidadTrabajo u;
    if (!u.activa())
        return u.inicio();
    if (auto r = fijaUltimo(u.base(), valor, clave, serie); !r)
        return r;
    return u.confirma();
}

const QStringList& clavesCarga() {
    static const QStringList claves = {"Fact", "Alb",  "Reps", "Pres",    "Compras",  "Recibos",     "Ticket", "Vales",
                                       "Movs", "Ped",  "ACompra", "Arts", "Clientes", "Proveedores", "RMA"};
    return claves;
}

const QStringList& clavesGrabacion() {
    static const QStringList claves = {"Fact", "Ticket", "Alb",     "Reps", "Pres",     "Compras",     "Recibos", "Vales",
                                       "Movs", "Ped",    "ACompra", "Arts", "Clientes", "Proveedores", "RMA"};
    return claves;
}

bool ventanaPorSerie(const QString& clave) {
    static const QStringList porSerie = {"Fact", "Alb", "Reps", "Pres", "Compras", "Ticket"};
    return porSerie.contains(clave, Qt::CaseInsensitive);
}

Casillas leeCasillas(const QString& serie) {
    db::Base base = Basico::abreBase(kVentas);
    if (!base.estaAbierta())
        return {};
    Casillas r;
    QStringList faltan;
    for (const QString& clave : clavesCarga()) {
        bool ok = false;
        auto fila = filasContadores::filaContador(base, clave, serie, ventanaPorSerie(clave), &ok);
        if (!ok)
            return Casillas{};  // no table to read: nothing shown, nothing added
        if (!fila) {
            faltan << clave;
            r.textos.insert(clave, QStringLiteral("0"));
        } else if (fila->contador.isValid()) {
            r.textos.insert(clave, QString::number(fila->contador.toLongLong()));
        }
    }
    // The missing rows are added in one transaction, looked for again under
    // the write lock so two stations never both add one; only then is the
    // lock waited for. A row that cannot be added (the database busy) is
    // added by the next opening or the first save that needs it; its box
    // shows 0 either way.
    if (!faltan.isEmpty()) {
        db::Transaccion tr(base);
        bool anadidas = tr.activa();
        for (const QString& clave : faltan) {
            if (!anadidas || filasContadores::filaContador(base, clave, serie, ventanaPorSerie(clave)))
                continue;
            const bool esRma = clave.compare(QLatin1String("RMA"), Qt::CaseInsensitive) == 0;
            anadidas = filasContadores::anadeContador(base, clave, 0, esRma ? QString() : serie);
        }
        if (anadidas)
            (void)tr.commit();  // as above: a failure waits for the next opening
    }
    r.ok = true;
    return r;
}

db::Resultado grabaCasillas(const QString& serie, const QHash<QString, QString>& textos,
                            const QHash<QString, QString>& leidos, QList<CasillaCambiada>* cambiadas) {
    Basico::UnidadTrabajo u;
    if (!u.activa())
        return u.inicio();
    db::Base& base = u.base();
    QList<CasillaCambiada> otras;
    for (const QString& clave : clavesGrabacion()) {
        const auto texto = textos.constFind(clave);
        if (texto == textos.cend() || *texto == leidos.value(clave))
            continue;  // not typed into: whatever stands there stays
        bool cabe = false;
        const int numero = vb::CLng(vb::Val(*texto), &cabe);
        if (!cabe)
            continue;
        bool ok = false;
        auto fila = filasContadores::filaContador(base, clave, serie, ventanaPorSerie(clave), &ok);
        if (!ok)
            return db::Resultado::de(base, QStringLiteral("No se pudieron guardar los contadores"));
        if (!fila)
            continue;
        const QString ahora = fila->contador.isValid() ? QString::number(fila->contador.toLongLong()) : QString();
        if (ahora != leidos.value(clave)) {
            otras.append({clave, ahora});  // another station's number wins over a stale box
            continue;
        }
        if (!fijaFila(base, fila->rowid, numero))
            return db::Resultado::de(base, QStringLiteral("No se pudieron guardar los contadores"));
    }
    db::Resultado r = u.confirma();
    if (r && cambiadas)
        *cambiadas = std::move(otras);
    return r;
}

}  // namespace contadores
