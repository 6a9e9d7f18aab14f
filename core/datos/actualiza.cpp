#include "core/datos/actualiza.h"

#include "core/datos/escritura_ventas.h"
#include "core/datos/revision_bases.h"

#include "core/datos/bases.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/filas_contadores.h"
#include "core/datos/pasos_actualizacion.h"
#include "core/datos/reloj.h"
#include "core/datos/unidad_trabajo.h"
#include "core/datos/rutas.h"
#include "core/datos/paso_series.h"
#include "platform/db/claves.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"
#include "platform/vb/tecleado.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <functional>
#include <sqlite3.h>

namespace esquema {

namespace {

const QString kVentas = QStringLiteral("Ventas.mdb");
constexpr int kPrimerAnoCompleto = 2000;

template <typename F>
void enBase(const QString& nombre, F&& trabajo) {
    db::Base base = Basico::abreBase(nombre);
    if (base.estaAbierta())
        trabajo(base);
}

// Whole tables as changes that add what they lack: for checking that a
// file holds them.
Cambios comoColumnas(const QList<db::Tabla>& tablas) {
    Cambios c;
    for (const db::Tabla& t : tablas)
        c.append({Cambio::Clase::AnadirColumnas, t, {}, true});
    return c;
}

Cambios juntos(std::initializer_list<const Cambios*> listas) {
    Cambios c;
    for (const Cambios* l : listas)
        c += *l;
    return c;
}

QList<db::Tabla> tablasDe(const Cambios& cambios) {
    QList<db::Tabla> t;
    for (const Cambio& c : cambios)
        t.append(c.tabla);
    return t;
}

// Everything a master database holds after every step.
const Cambios& completoVentas() {
    static const Cambios c = [] {
        Cambios r = comoColumnas(ventasBase());
        r += juntos({&ventasSeries(), &ventasActualiza(), &ventasMaterial(), &ventasCuentaBancaria(),
                     &ventasCodigoProveedor(), &ventasNivelPrecios(), &ventasPreciosTicket()});
        // The copy column records the widening of the account.
        r += comoColumnas({{QStringLiteral("Clientes"), {copiaCuenta()}}});
        return r;
    }();
    return c;
}

const Cambios& completoAno() {
    static const Cambios c = juntos({&anoSeries(), &anoActualiza(), &anoColumnasActuales(), &anoCuentaBancaria(),
                                     &anoMaterial(), &anoNivelPrecios(), &anoGarantia(), &anoAgenda()});
    return c;
}

const QList<db::Tabla>& indexadasAno() {
    static const QList<db::Tabla> t = anoActual() + tablasDe(anoAgenda());
    return t;
}

enum class Resultado { AlDia, Actualizada, Incompleta, NoActualizada };

bool ocupada(int codigo) {
    return (codigo & 0xFF) == SQLITE_BUSY || (codigo & 0xFF) == SQLITE_LOCKED;
}

QString avisoFallo(const QString& fichero, db::Base& base) {
    if (ocupada(base.ultimoCodigo()))
        return avisoOcupada(fichero);
    return QStringLiteral("No se pudo actualizar %1 (%2); se intentará de nuevo en el próximo inicio.")
        .arg(fichero, base.ultimoError());
}

// One file as one unit of work: passed over when current; otherwise every
// step in one transaction whose lock is waited for once, and the version
// recorded when the file then holds everything.
Resultado actualizaFichero(db::Base& base, const std::function<bool(db::Base&)>& pasos, QString* aviso) {
    const QString fichero = QFileInfo(base.ruta()).fileName();
    const int version = versionEsquema(base);
    if (version >= kVersionEsquema)
        return Resultado::AlDia;  // a newer program's file is not touched either
    if (version < 0) {
        // Unreadable now (another station commits for longer than the wait):
        // not a second wait for the lock.
        *aviso = avisoFallo(fichero, base);
        return Resultado::NoActualizada;
    }
    db::Transaccion t(base);
    if (!t.activa()) {
        *aviso = avisoFallo(fichero, base);
        return Resultado::NoActualizada;
    }
    const bool completa = pasos(base);
    // The steps ignore what does not apply, statement by statement; whether
    // the file is complete is what decides.
    t.toleraFallos();
    const bool marcada = completa && marcaVersion(base);
    t.toleraFallos();
    if (!t.commit()) {
        *aviso = avisoFallo(fichero, base);
        return Resultado::NoActualizada;
    }
    return marcada ? Resultado::Actualizada : Resultado::Incompleta;
}

// The counters that stand below what this year's file stores (a restored
// Ventas.mdb, a counter lowered by hand) would offer a taken number; they
// are raised, all in one unit. A look first, on a plain connection, so an
// ordinary start takes no write lock.
void subeContadores(InformeActualizacion& informe) {
    const Basico::UnidadTrabajo::Adjunto ano = Basico::UnidadTrabajo::ano(Basico::anoActual());
    if (!Basico::existeEnDatos(kVentas) || !Basico::existeEnDatos(ano.fichero))
        return;
    const auto aviso = [](const db::Resultado& r) {
        return QStringLiteral("No se pudieron poner al día los contadores con los documentos guardados: %1\n"
                              "Se intentará de nuevo en el próximo inicio.")
            .arg(r.completo());
    };
    {
        db::Base ventas = Basico::abreBase(kVentas);
        if (!ventas.estaAbierta() || !Basico::adjuntaBase(ventas, ano.fichero, ano.alias)) {
            informe.avisos.append(aviso(db::Resultado::de(ventas)));
            return;
        }
        const std::optional<QList<filasContadores::Rezagado>> vistos = filasContadores::rezagados(ventas, ano.alias);
        if (!vistos) {
            informe.avisos.append(aviso(db::Resultado::de(ventas)));
            return;
        }
        if (vistos->isEmpty())
            return;
    }
    Basico::UnidadTrabajo u({ano});
    if (!u.activa()) {
        informe.avisos.append(aviso(u.inicio()));
        return;
    }
    // Looked at again under the lock: another station may have saved since.
    const filasContadores::Subida s = filasContadores::subeRezagados(u.base(), ano.alias);
    const db::Resultado r = s.resultado ? u.confirma() : s.resultado;
    if (!r)
        informe.avisos.append(aviso(r));
}

}  // namespace

QString avisoOcupada(const QString& fichero) {
    return QStringLiteral("No se pudo actualizar %1 porque otro puesto la está usando; se actualizará en el próximo "
                          "inicio.")
        .arg(fichero);
}

void actualizaVentas(db::Base& ventas) {
    aplica(ventas, ventasActualiza());
    aseguraFilas(ventas, ventasFilasFijas());
    // Payment methods from before banks existed have none; they go. Like
    // every change of the upgrade it is tried and its failure ignored.
    (void)ventas.ejecuta(QStringLiteral("DELETE FROM FPago WHERE Banco IS NULL"));
}

void filasVentas(db::Base& ventas) {
    // Counter rows repeated by an older program or another tool: one read
    // of a small table, a write only when something is repeated.
    (void)filasContadores::pliegaRepetidos(ventas);  // failed: the next start
    const bool sinBanco =
        ventas.consultaValor(QStringLiteral("SELECT EXISTS (SELECT 1 FROM FPago WHERE Banco IS NULL)")).toBool();
    if (!sinBanco && filasQueFaltan(ventas, ventasFilasFijas()).isEmpty())
        return;  // only read: a master database another station writes costs no wait
    db::Transaccion t(ventas);
    if (!t.activa())
        return;  // tried again at the next login
    aseguraFilas(ventas, ventasFilasFijas());
    (void)ventas.ejecuta(QStringLiteral("DELETE FROM FPago WHERE Banco IS NULL"));
    t.toleraFallos();
    (void)t.commit();  // what did not go in is tried again at the next login
}

void actualizaAno(db::Base& base) {
    aplica(base, anoActualiza());
    // Maturities stored without a date are dated yesterday.
    const QString ayer = Basico::hoy().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    (void)base.ejecuta(QStringLiteral("UPDATE Vencimientos SET Fecha = ? WHERE Fecha IS NULL OR Fecha = ''"), {ayer});
    for (const QString& tipo : tiposNombreObra())
        Actualiza_Nombre_Obra(tipo, base);
    aplica(base, anoColumnasActuales());
    unidadesConPunto(base);
}

void unidadesConPunto(db::Base& base) {
    for (const QString& tipo : tiposActuales()) {
        const QString tabla = QStringLiteral("Det") + tipo;
        if (!base.existeTabla(tabla))
            continue;
        const QString t = db::comillas(base.nombreTabla(tabla));
        QList<std::pair<qint64, QString>> cambios;
        for (const db::Fila& f :
             base.consulta(QStringLiteral("SELECT rowid, Cantidad FROM ") + t + QStringLiteral(" WHERE instr(Cantidad, ',') > 0")))
            if (const std::optional<double> v = vb::LeeTecleado(f.valor(1).toString(), std::nullopt))
                cambios.append({f.valor(0).toLongLong(), vb::NumeroPlano(*v)});
        for (const auto& [fila, cantidad] : cambios)
            (void)base.ejecuta(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET Cantidad = ? WHERE rowid = ?"),
                               {cantidad, fila});
    }
}

void Actualiza_Nombre_Obra(const QString& tipo, db::Base& base) {
    const QString tabla = QStringLiteral("Obra") + tipo;
    if (!base.existeTabla(tabla) || base.nombreColumna(tabla, QStringLiteral("Nombre")).isEmpty() ||
        esTextoLargo(base, tabla, QStringLiteral("Nombre")))
        return;
    const QString t = db::comillas(base.nombreTabla(tabla));
    db::Transaccion tr(base);
    db::anadirColumnasQueFalten(base, {tabla, {copiaNombreObra()}});
    // Any failure below makes the commit refuse and roll the whole
    // conversion back; the table keeps its short names and the next login
    // tries again.
    (void)base.ejecuta(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET Puente = Nombre"));
    (void)db::borraColumna(base, tabla, QStringLiteral("Nombre"));
    (void)db::anadirColumna(base, tabla, nombreObraLargo());
    (void)base.ejecuta(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET Nombre = Puente"));
    (void)tr.commit();
}

namespace {

void cuentaBancariaAnos() {
    Basico::recorreAnos(Basico::Primer_Ano(), Basico::anoActual(),
                        [](int, db::Base& b) { aplica(b, anoCuentaBancaria()); });
}

}  // namespace

void Actualiza_Cuenta_Bancaria() {
    enBase(kVentas, [](db::Base& b) { aplica(b, ventasCuentaBancaria()); });
    cuentaBancariaAnos();
}

void Actualiza_Codigo_Proveedor() {
    enBase(kVentas, [](db::Base& b) { aplica(b, ventasCodigoProveedor()); });
}

void ampliaCuentaBancaria(db::Base& b) {
    const QString clientes = QStringLiteral("Clientes");
    // The copy column is the record that the widening was done.
    if (!b.existeTabla(clientes) || !b.nombreColumna(clientes, copiaCuenta().nombre).isEmpty() ||
        b.nombreColumna(clientes, cuentaAncha().nombre).isEmpty())
        return;
    db::Transaccion tr(b);
    // As above: all or nothing, retried at the next login when it failed.
    (void)db::anadirColumna(b, clientes, copiaCuenta());
    (void)b.ejecuta(QStringLiteral("UPDATE Clientes SET CCCN = CCC"));
    (void)db::borraColumna(b, clientes, cuentaAncha().nombre);
    (void)db::anadirColumna(b, clientes, cuentaAncha());
    (void)b.ejecuta(QStringLiteral("UPDATE Clientes SET CCC = CCCN"));
    (void)tr.commit();
}

void Amplia_Cuenta_Bancaria() {
    enBase(kVentas, ampliaCuentaBancaria);
}

bool actualizaBaseVentas(db::Base& ventas) {
    actualizaSeriesVentas(ventas);
    actualizaVentas(ventas);
    aplica(ventas, ventasMaterial());
    aplica(ventas, ventasCuentaBancaria());
    aplica(ventas, ventasCodigoProveedor());
    aplica(ventas, ventasNivelPrecios());
    ampliaCuentaBancaria(ventas);
    aplica(ventas, ventasPreciosTicket());
    const bool contadoresUnicos = filasContadores::pliegaRepetidos(ventas);
    const bool indices = creaIndices(ventas, ventasBase()).isEmpty();
    const bool posteriores = creaIndices(ventas, ventasIndicesActualiza()).isEmpty();
    const bool textos = db::creaIndiceTexto(ventas, textosArticulos()).isEmpty();
    return contadoresUnicos && indices && posteriores && textos && pendientes(ventas, completoVentas()).isEmpty();
}

bool Actualiza_Base_Ano(db::Base& base) {
    actualizaSeriesAno(base);
    actualizaAno(base);
    aplica(base, anoCuentaBancaria());
    aplica(base, anoMaterial());
    aplica(base, anoNivelPrecios());
    aplica(base, anoGarantia());
    aplica(base, anoAgenda());
    bool completa = creaIndices(base, indexadasAno()).isEmpty() && pendientes(base, completoAno()).isEmpty();
    for (const QString& tipo : tiposNombreObra())
        completa = completa && esTextoLargo(base, QStringLiteral("Obra") + tipo, QStringLiteral("Nombre"));
    return completa;
}

bool Actualiza_Base_Aparatos(db::Base& base) {
    aplica(base, aparatosActualiza());
    aplica(base, aparatosGarantia());
    static const Cambios completo = comoColumnas({aparatos()}) + aparatosActualiza() + aparatosGarantia();
    return creaIndices(base, {aparatos()}).isEmpty() && pendientes(base, completo).isEmpty();
}

bool actualizaBaseCPostal(db::Base& base) {
    return creaIndices(base, {cpostal()}).isEmpty() && pendientes(base, comoColumnas({cpostal()})).isEmpty();
}

bool actualizaBaseNiveles(db::Base& niveles) {
    return creaIndices(niveles, {nivelesP()}).isEmpty() && pendientes(niveles, comoColumnas({nivelesP()})).isEmpty();
}

InformeActualizacion Actualiza() {
    InformeActualizacion informe;
    // Each file on its own: a missing one is passed over, as is one that
    // does not open (it fails the same way for every step).
    auto unidad = [&informe](const QString& nombre, const std::function<bool(db::Base&)>& pasos,
                             const std::function<void(db::Base&)>& siAlDia = {}) {
        // A file the start's look found current, and nothing wrote into
        // since, is not opened again (ten years are ten schemas to read).
        if (const QString ruta = Basico::rutaExistente(nombre);
            !siAlDia && Basico::revisadaAlDia(ruta, kVersionEsquema)) {
            informe.alDia.append(QFileInfo(ruta).fileName());
            QCoreApplication::processEvents();
            return true;
        }
        bool alDia = false;
        db::Base base = Basico::abreBase(nombre);
        if (base.estaAbierta()) {
            QString aviso;
            const QString fichero = QFileInfo(base.ruta()).fileName();
            switch (actualizaFichero(base, pasos, &aviso)) {
            case Resultado::AlDia:
                informe.alDia.append(fichero);
                if (siAlDia)
                    siAlDia(base);
                alDia = true;
                break;
            case Resultado::Actualizada:
                informe.actualizadas.append(fichero);
                alDia = true;
                break;
            case Resultado::Incompleta:
                break;  // not marked: tried again at the next login
            case Resultado::NoActualizada:
                informe.avisos.append(aviso);
                break;
            }
        }
        QCoreApplication::processEvents();
        return alDia;
    };

    // A current file still gets the keys that another tool left stale
    // (db/claves.h): a few index probes when none is.
    auto claves = [](db::Base& b) { (void)db::renuevaClavesVacias(b); };  // failed: the next start
    // Followed from here only when its keys are known right: made by this
    // upgrade, or looked at below (failed: the next start).
    bool clavesVentas = true;
    const bool ventasAlDia = unidad(kVentas, actualizaBaseVentas, [&clavesVentas](db::Base& b) {
        filasVentas(b);
        // A file as our clean shutdown left it, or as our own last write
        // left it (no other tool wrote since), has its keys as our
        // connections keep them: reading its 100,000 articles again would
        // make every start after an unclean end grow with the shop.
        const bool propias = Basico::ventasComoLaDejoElCierre() || Basico::ventasSoloConEscriturasPropias();
        clavesVentas = propias ? db::renuevaClavesVacias(b) : db::renuevaClaves(b);
    });
    if (ventasAlDia && clavesVentas)
        Basico::sigueEscriturasVentas();
    unidad(QStringLiteral("Aparatos.mdb"), Actualiza_Base_Aparatos, claves);
    unidad(QStringLiteral("CPostal.mdb"), actualizaBaseCPostal, claves);
    unidad(QStringLiteral("NivelesP.mdb"), actualizaBaseNiveles);
    const int ano = Basico::anoActual();
    bool anoAlDia = false;
    for (int a : Basico::anosConBase(kPrimerAnoCompleto, ano))
        anoAlDia = unidad(Basico::nombreBaseAno(a), Actualiza_Base_Ano) && a == ano;
    // A year file left for the next login (held by another station, not
    // complete) has been told about once; its counters wait with it.
    if (anoAlDia)
        subeContadores(informe);

    // The places of the other steps, for what the units above do not
    // cover: the years before 2000 and after this one, the files those
    // steps make, the data they convert, the taxes.
    const Basico::AnosYaActualizados hechos(kPrimerAnoCompleto, ano);
    ejecutaPaso(kPasoMaterialTecnicos);
    cuentaBancariaAnos();
    ejecutaPaso(kPasoNivelPrecios);
    ejecutaPaso(kPasoGarantia);
    ejecutaPaso(kPasoLeeImpuestos);
    ejecutaPaso(kPasoPreciosTicket);
    ejecutaPaso(kPasoAgenda);
    return informe;
}

}  // namespace esquema
