// The document save: one unit of work over
// Ventas.mdb, the year database(s) of the document and Aparatos.mdb.

#include "documents/almacen/almacen_documento.h"

#include "core/basico/estado.h"
#include "core/basico/mdOnline.h"
#include "core/basico/vencimientos.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "core/datos/unidad_trabajo.h"
#include "core/principal/documentos_en_uso.h"
#include "documents/almacen/almacen_interno.h"
#include "documents/numeracion/contadores.h"
#include "documents/documento/ficha_tercero.h"
#include "documents/numeracion/numeros_texto.h"
#include "documents/documento/tablas_documento.h"
#include "masters/aparatos/aparatos.h"
#include "masters/comun/monedas.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/files/ficheros.h"
#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/vb/fechas.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

namespace almacen {

using documentos::Documento;
using documentos::Tipo;
using interno::Sitio;

QString Codigo_Pago(bool cobrado, const QString& forma) {
    return (cobrado ? QStringLiteral("1") : QStringLiteral("0")) + forma;
}

Pago leePago(const QVariant& pago) {
    const QString t = pago.isValid() ? pago.toString() : QString();
    if (t.isEmpty())
        return {};
    return {t.at(0) == u'1', t.mid(1)};
}

int signoTrasGuardar(Tipo tipo) {
    if (tipo == Tipo::Ped || tipo == Tipo::Pres)
        return 0;
    return documentos::lado(tipo) == documentos::Lado::Compra ? -1 : 1;
}

qint64 numeroLibre(db::Base& base, const QString& esquema, Tipo tipo, const std::optional<QString>& serie, qint64 desde,
                   bool* ok) {
    // Through the (Numero, Serie) index, never over the rest of the year:
    // each number from `desde` is looked up by itself (the number shown is
    // nearly always free), and a longer run of taken numbers is walked in
    // one pass of the index up to its first gap.
    constexpr int kPasos = 16;
    const QString tabla = tablas::en(esquema, tablas::nombre(QStringLiteral("Gral"), tipo));
    const QString conSerie = serie ? QStringLiteral(" AND Serie = ?") : QString();
    auto valores = [&serie](qint64 n) {
        QList<QVariant> v = {n};
        if (serie)
            v.append(*serie);
        return v;
    };
    if (ok)
        *ok = true;
    qint64 n = desde;
    const QString uno = QStringLiteral("SELECT 1 FROM ") + tabla + QStringLiteral(" WHERE Numero = ?") + conSerie +
                        QStringLiteral(" LIMIT 1");
    for (int paso = 0; paso < kPasos; ++paso, ++n) {
        const db::Filas f = base.consulta(uno, valores(n));
        if (!f.ok || f.isEmpty()) {
            if (ok)
                *ok = f.ok;
            return n;
        }
    }
    const bool recorrido =
        base.paraCada(QStringLiteral("SELECT Numero FROM ") + tabla + QStringLiteral(" WHERE Numero >= ?") + conSerie +
                          QStringLiteral(" ORDER BY Numero"),
                      valores(n), [&n](const db::Cursor& c) {
                          const qint64 v = c.entero(0);
                          if (v > n)
                              return false;  // the gap
                          n = v + 1;         // the next one, or a repeat of the last
                          return true;
                      });
    if (ok)
        *ok = recorrido;
    return n;
}

namespace {

const QString kNoGuardado = QStringLiteral("No se ha guardado el documento");

db::Resultado falloDe(db::Base& base) {
    return db::Resultado::de(base, kNoGuardado);
}

QVariant textoONulo(const QString& t) {
    return db::nuloSiVacio(t);
}

}  // namespace

db::Resultado aplicaTercero(db::Base& base, const Documento& doc, bool proveedor, documentos::Tercero& t,
                            bool* encontrado) {
    t = doc.tercero;
    if (encontrado)
        *encontrado = false;
    const QString nombre = doc.tercero.Nombre;
    if (nombre.isEmpty() || nombre == doc.clienteAplicado)
        return db::Resultado::bien();
    const fichaTercero::Lectura l = fichaTercero::lee(base, nombre, proveedor, doc.tercero);
    if (l.ficha) {
        t = *l.ficha;
        if (encontrado)
            *encontrado = true;
    }
    return l.resultado;
}

namespace {

// Header currency rule: the total in the working currency and its
// conversion (0 for a rate that is not positive).
std::pair<double, double> totalesCabecera(double total) {
    if (Basico::trabajaEnMoneda1())
        return {total, Basico::Cambio_Monedas > 0 ? total / Basico::Cambio_Monedas : 0};
    return {total * Basico::Cambio_Monedas, total};
}

// Line currency rule for one amount text: the pair (Mon1, Mon2).
std::pair<QString, QString> importesLinea(const QString& texto) {
    const double v = vb::ValTecleado(texto);
    const QString& moneda = Basico::Moneda_Trabajo;
    if (Basico::esMoneda1(moneda)) {
        const QString otra = Basico::Cambio_Monedas != 0
                                 ? monedas::Formato_Moneda_Articulo(moneda, float(v / Basico::Cambio_Monedas))
                                 : QString();
        return {texto, otra};
    }
    return {monedas::Formato_Moneda_Articulo(moneda, float(v * Basico::Cambio_Monedas)), texto};
}

struct Columna {
    QString nombre;
    QVariant valor;
};

QList<Columna> columnasCabecera(const Documento& doc, const documentos::Tercero& t, qint64 n, int signo) {
    const documentos::DatosReparacion& r = doc.reparacion;
    const documentos::DatosGarantia& g = doc.garantia;
    bool fechaOk = false;
    const QDateTime fecha = vb::CDate(doc.fecha, &fechaOk);
    const auto [mon1, mon2] = totalesCabecera(doc.totales.total);
    bool aproxOk = false;
    const QDateTime aprox = vb::CDate(r.FAprox, &aproxOk);
    QList<Columna> c = {
        {"Fecha", fechaOk ? QVariant(fecha.date()) : QVariant()},
        {"Numero", n},
        {"NumeroT", doc.numeroTexto},
        {"CProv", doc.codigoProveedor},
        {"Serie", doc.serie},
        {"NivelPrec", doc.NivelPrec},
        {"Cliente", textoONulo(t.Nombre)},  {"Calle", textoONulo(t.Calle)},
        {"Población", textoONulo(t.Poblacion)}, {"Provincia", textoONulo(t.Provincia)},
        {"CPostal", textoONulo(t.CPostal)}, {"Tfno", textoONulo(t.Tfno)},
        {"Tfno2", textoONulo(t.Tfno2)},     {"Movil", textoONulo(t.Movil)},
        {"DNI", textoONulo(t.DNI)},         {"TotalMon1", mon1},
        {"TotalMon2", mon2},                {"Iva", doc.porcIva},
        {"RecEq", doc.porcRecargo},         {"Retencion", doc.porcRetencion},
        {"Importe", doc.totales.base},      {"Pago", Codigo_Pago(doc.cobrado, doc.formaPago)},
        {"CCC", doc.cuenta},
        {"Observaciones", textoONulo(doc.observaciones)},
        {"Reparacion", textoONulo(r.Reparacion)},
        {"Averia", textoONulo(r.Descripcion)},
        {"Tipo", textoONulo(r.Tipo)},
        {"Marca", textoONulo(r.marca)},
        {"Modelo", textoONulo(r.Modelo)},
        {"NSerie", textoONulo(r.NSerie)},
        {"Tecnico", textoONulo(r.Tecnico)},
        {"CodSintoma", textoONulo(r.CodSintoma)},
        {"Condicion", textoONulo(r.Condicion)},
        {"Seccion", textoONulo(r.Seccion)},
        {"Defecto", textoONulo(r.Defecto)},
        {"Accesorios", textoONulo(r.Accesorios)},
        {"Estado", textoONulo(r.Estado)},
        {"FAprox", aproxOk ? QVariant(aprox.date().toString(QStringLiteral("yyyyMMdd"))) : QVariant()},
        {"FReparacion", textoONulo(r.FReparacion)},
        {"FEntrega", textoONulo(r.FEntrega)},
        {"FGarantia", textoONulo(r.FGarantia)},
        {"EsGarantia", r.EsGarantia},
        {"RMA", r.RMA},
        {"Garantia", textoONulo(g.Garantia)},         {"CodGarantia", textoONulo(g.CodGarantia)},
        {"FCompra", textoONulo(g.FCompra)},           {"NFactura", textoONulo(g.NFactura)},
        {"Presupuesto", textoONulo(g.Presupuesto)},   {"FPresupuesto", textoONulo(g.FPresupuesto)},
        {"Distribuidor", textoONulo(g.Distribuidor)},
        {"Desglose", doc.Desglose},
    };
    // The stock sign its lines moved stock with: an edit or a deletion
    // moves it back by this one.
    c.append({"Signo", signo});
    return c;
}

// Writes the header: the row `rowid` edited, or a new row when it is none.
bool escribeCabecera(db::Base& base, const QString& tabla, std::optional<qint64> rowid, const QList<Columna>& c,
                     const QVariant& envio) {
    QStringList nombres;
    QList<QVariant> valores;
    for (const Columna& x : c) {
        nombres.append(db::comillas(x.nombre));
        valores.append(x.valor);
    }
    if (rowid) {
        QStringList asignaciones;
        for (const QString& n : nombres)
            asignaciones.append(n + QStringLiteral(" = ?"));
        valores.append(*rowid);
        return base.ejecuta(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + asignaciones.join(u',') +
                                QStringLiteral(" WHERE rowid = ?"),
                            valores);
    }
    if (envio.isValid()) {
        nombres.append(QStringLiteral("Envio"));
        valores.append(envio);
    }
    return base.ejecuta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + nombres.join(u',') +
                            QStringLiteral(") VALUES (") + QStringList(nombres.size(), QStringLiteral("?")).join(u',') +
                            u')',
                        valores);
}

bool escribeObra(db::Base& base, const Sitio& s, const Documento& doc) {
    const QString tabla = tablas::en(s.esquema, tablas::nombre(QStringLiteral("Obra"), s.tipo));
    for (const Basico::Linea_Obra& o : doc.manoObra) {
        QString sql = QStringLiteral("INSERT INTO ") + tabla +
                      QStringLiteral(" (Numero, Nombre, Tecnico, Horas, Precio, Dto, Total");
        QList<QVariant> v = {s.numero, textoONulo(o.Nombre), textoONulo(o.Tecnico), o.Horas, o.Precio, o.Dto, o.Total};
        if (s.serie) {
            sql += QStringLiteral(", Serie) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
            v.append(*s.serie);
        } else {
            sql += QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?)");
        }
        if (!base.ejecuta(sql, v))
            return false;
    }
    return true;
}

bool escribeLineas(db::Base& base, const Sitio& s, const Documento& doc, int signo) {
    const QString tabla = tablas::en(s.esquema, tablas::nombre(QStringLiteral("Det"), s.tipo));
    const QString sql = QStringLiteral("INSERT INTO ") + tabla +
                        QStringLiteral(" (CBarras, Concepto, Cantidad, PVPMon1, PVPMon2, Dto, Numero, Serie, "
                                       "TotalMon1, TotalMon2, NSerie) VALUES (?,?,?,?,?,?,?,?,?,?,?)");
    for (const documentos::LineaArticulo& l : doc.lineas) {
        const double unidades = l.unidadesValor();
        if (unidades != 0 && !interno::mueveStock(base, l.codigo, -signo * unidades))
            return false;
        const auto [pvp1, pvp2] = importesLinea(l.precio);
        const auto [tot1, tot2] = importesLinea(l.total);
        // Units are stored as every SQL reader reads a number ("2.5", not
        // the "2,5" typed); a text line keeps none.
        const QVariant cantidad = l.unidades.trimmed().isEmpty() ? QVariant() : QVariant(interno::numeroPlano(unidades));
        const QList<QVariant> v = {textoONulo(l.codigo), textoONulo(l.concepto), cantidad, pvp1, pvp2,
                                   interno::numeroPlano(l.descuentoValor()), s.numero, s.serie.value_or(QString()),
                                   tot1, tot2, l.serie};
        if (!base.ejecuta(sql, v))
            return false;
    }
    return true;
}

bool grabaAparato(db::Base& base, const Documento& doc) {
    const documentos::DatosReparacion& r = doc.reparacion;
    return aparatos::anotaDeDocumento(base, {r.NSerie, r.Tipo, r.marca, r.Modelo, doc.tercero.Nombre});
}

// The first header row of the document, if any.
std::optional<qint64> filaCabecera(db::Base& base, const Sitio& s, bool* ok) {
    const db::Filas f = interno::cabecera(base, s, QStringLiteral("rowid"));
    *ok = f.ok;
    if (!f.ok || f.isEmpty())
        return std::nullopt;
    return f.first().entero(QStringLiteral("rowid"));
}

}  // namespace

namespace {

db::Resultado falla(const QString& texto) {
    return db::Resultado::fallo(texto);
}

mdOnline::Claves claves(const Sitio& s) {
    mdOnline::Claves c = {{QStringLiteral("Numero"), s.numero}};
    if (s.serie)
        c.append({QStringLiteral("Serie"), *s.serie});
    return c;
}

// What a save settles before it opens its unit: the checks of what was
// typed, the year file made when missing, the files the unit attaches.
struct Preparado {
    db::Resultado resultado;
    int ano = 0;
    qint64 numero = 0;  // asked for: the stored one, or where a new one starts
    bool almacenado = false;
    bool mueve = false;  // a stored document whose date left its year
    bool conAparatos = false;
    QList<Basico::UnidadTrabajo::Adjunto> adjuntos;
};

Preparado prepara(const Documento& doc, const Situacion& s) {
    Preparado g;
    bool fechaOk = false;
    const QDateTime fecha = vb::CDate(doc.fecha, &fechaOk);
    if (doc.fecha.trimmed().isEmpty()) {
        g.resultado = falla(QStringLiteral("La fecha es necesaria."));
        return g;
    }
    if (!fechaOk) {
        g.resultado = falla(QStringLiteral("La fecha introducida no es correcta."));
        return g;
    }
    const int ano = fecha.date().year();
    const bool almacenado = s.ID_Actual >= 0;
    g.ano = ano;
    g.almacenado = almacenado;
    // Numbers live in Long columns and counters: nothing outside 1 ... the
    // largest Long is stored (it could never be loaded, edited or deleted).
    // A new document without a number (0) takes the first free one from 1.
    const qint64 numero = almacenado ? s.ID_Actual : (doc.numero == 0 ? 1 : doc.numero);
    g.numero = numero;
    if (numero < 1 || numero > vb::kMaximoNumeroDocumento) {
        g.resultado = falla(kNumeroFueraDeRango);
        return g;
    }
    if (vb::Val(doc.reparacion.RMA) > double(vb::kMaximoNumeroDocumento)) {
        g.resultado = falla(kRMAFueraDeRango);
        return g;
    }
    if (almacenado &&
        !frmVendedores::Tiene_Permiso(Basico::Perfil_Actual, frmVendedores::Permiso_Modificar_Documentos)) {
        g.resultado = falla(kSinPermiso);
        return g;
    }
    const QString fichero = Basico::nombreBaseAno(ano);
    if (!Basico::existeEnDatos(fichero)) {
        QString error;
        if (!Basico::Crea_Base_Ano(ano, &error) && !Basico::existeEnDatos(fichero)) {
            g.resultado = falla(QStringLiteral("No se pudo crear la base de datos del año %1: %2").arg(ano).arg(error));
            return g;
        }
    }
    // A stored document whose date left its year moves with it; its old
    // year's file is attached second, so unqualified names reach the new one.
    g.mueve =
        almacenado && s.Ano_Actual != ano && Basico::existeEnDatos(Basico::nombreBaseAno(s.Ano_Actual));
    QList<Basico::UnidadTrabajo::Adjunto> adjuntos = {Basico::UnidadTrabajo::ano(ano)};
    if (g.mueve)
        adjuntos.append(Basico::UnidadTrabajo::ano(s.Ano_Actual));
    // A register that is missing takes no appliance; the rest is saved. A
    // document without a serial number leaves it out of the unit.
    g.conAparatos =
        !doc.reparacion.NSerie.isEmpty() && Basico::existeEnDatos(QStringLiteral("Aparatos.mdb"));
    if (g.conAparatos)
        adjuntos.append(Basico::UnidadTrabajo::aparatos());
    g.adjuntos = adjuntos;
    return g;
}

// The writes of a save on the unit's connection `b`; commits nothing. The
// number and year are those written, kept only once the unit commits.
Guardado escribe(db::Base& b, const Documento& doc, const Situacion& s, const Preparado& p) {
    Guardado g;
    g.Corrector = doc.Corrector;
    const int ano = p.ano;
    const bool almacenado = p.almacenado;
    const bool mueve = p.mueve;
    const bool conAparatos = p.conAparatos;
    if (auto r = interno::olvidaSaldos(b, &doc, almacenado ? s.Ano_Actual : 0, doc.tipo, s.ID_Actual); !r) { g.resultado = r; return g; }
    const QString codigo = documentos::codigo(doc.tipo);
    Sitio sitio{tablas::alias(ano), doc.tipo, 0, doc.serie};
    std::optional<qint64> fila;
    QVariant envio;
    bool ok = true;
    int signo = doc.Corrector;
    if (!almacenado) {
        sitio.numero = numeroLibre(b, sitio.esquema, doc.tipo, sitio.serie, p.numero, &ok);
        if (ok && sitio.numero > vb::kMaximoNumeroDocumento) {
            g.resultado = falla(kNumeroFueraDeRango);
            return g;
        }
    } else {
        sitio.numero = s.ID_Actual;
        const QString esquemaActual = mueve ? tablas::alias(s.Ano_Actual) : sitio.esquema;
        if (ok && s.Ano_Actual != ano) {
            // Another year's number is never taken over, whether or not
            // the old year's file is still there to move from.
            if (filaCabecera(b, sitio, &ok) || !ok) {
                g.resultado = ok ? falla(QStringLiteral("El año %1 ya tiene un documento con el número %2 en esta serie; "
                                                        "el documento no se ha cambiado de año.")
                                             .arg(ano)
                                             .arg(sitio.numero))
                                 : falloDe(b);
                return g;
            }
        }
        if (ok) {
            // The stock the stored lines took moves back by the sign they
            // were saved with, whichever window opened the document.
            Sitio guardado = sitio;
            guardado.esquema = esquemaActual;
            if (const std::optional<int> sg = interno::signoGuardado(b, guardado, &ok))
                signo = *sg;
        }
        if (ok && mueve) {
            Sitio viejo = sitio;
            viejo.esquema = tablas::alias(s.Ano_Actual);
            const db::Filas cab = interno::cabecera(b, viejo, QStringLiteral("Envio"));
            envio = cab.isEmpty() ? QVariant() : cab.first().valor(0);
            ok = cab.ok && interno::devuelveLineas(b, viejo, signo, true) &&
                 interno::borra(b, viejo, QStringLiteral("Obra")) && interno::borra(b, viejo, QStringLiteral("Gral")) &&
                 interno::borraCalendario(b, viejo);
        } else if (ok) {
            fila = filaCabecera(b, sitio, &ok);
        }
    }
    if (!ok) {
        g.resultado = falloDe(b);
        return g;
    }
    const qint64 n = sitio.numero;
    const QString ficheroHook = interno::ficheroAno(ano);

    doc.publicaEnBasico();
    if (auto r = Basico::Graba_Vencimientos(b, int(n), codigo, doc.serie); !r) {
        g.resultado = r;
        return g;
    }
    if (conAparatos && !grabaAparato(b, doc)) {
        g.resultado = falloDe(b);
        return g;
    }
    if (auto r = numerosTexto::Actualiza_Contador_Texto(b, codigo + u'T', doc.numeroTexto,
                                                         documentosEnUso::Devuelve_Inicio_Numeracion());
        !r) {
        g.resultado = r;
        return g;
    }
    const bool proveedor = documentos::EsCompra(codigo);
    documentos::Tercero tercero;
    if (auto r = aplicaTercero(b, doc, proveedor, tercero); !r) {
        g.resultado = r;
        return g;
    }
    const double rma = vb::Val(doc.reparacion.RMA);
    (void)contadores::ultimoNumero(b, QStringLiteral("RMA"), QString(""));
    if (rma > 0) {
        if (auto r = filasContadores::subeContador(b, int(rma), QStringLiteral("RMA"), QString("")); !r) {
            g.resultado = r;
            return g;
        }
    }
    const QString gral = tablas::en(sitio.esquema, tablas::nombre(QStringLiteral("Gral"), doc.tipo));
    if (!escribeCabecera(b, gral, fila, columnasCabecera(doc, tercero, n, signo), envio)) {
        g.resultado = falloDe(b);
        return g;
    }
    mdOnline::Registra_Cambio(ficheroHook, QStringLiteral("Gral") + codigo, claves(sitio));

    if (!interno::borra(b, sitio, QStringLiteral("Obra")) || !escribeObra(b, sitio, doc) ||
        !interno::devuelveLineas(b, sitio, signo, true) || !escribeLineas(b, sitio, doc, signo)) {
        g.resultado = falloDe(b);
        return g;
    }
    mdOnline::Registra_Borrado(ficheroHook, QStringLiteral("Obra") + codigo, claves(sitio));
    mdOnline::Registra_Borrado(ficheroHook, QStringLiteral("Det") + codigo, claves(sitio));
    mdOnline::Registra_Cambio(ficheroHook, QStringLiteral("Det") + codigo, claves(sitio), QStringLiteral("+"));
    if (s.Ano_Actual == Basico::anoActual())
        if (auto r = filasContadores::subeContador(b, int(n), codigo, doc.serie); !r) {
            g.resultado = r;
            return g;
        }
    g.numero = n;
    g.ano = ano;
    g.Corrector = signoTrasGuardar(doc.tipo);
    return g;
}

}  // namespace

Guardado guarda(const Documento& doc, const Situacion& s) {
    // The data folder listed once for the save: its lookups of settings
    // files and of the year files would each list it again, as each commit's
    // journal changes its time.
    const ficheros::UnaLecturaPorAccion lectura;
    // The currency settings read once for the save.
    monedas::relee();
    const Preparado p = prepara(doc, s);
    if (!p.resultado)
        return Guardado{p.resultado, 0, 0, doc.Corrector};
    Basico::UnidadTrabajo u(p.adjuntos);
    if (!u.activa())
        return Guardado{u.inicio(), 0, 0, doc.Corrector};
    Guardado g = escribe(u.base(), doc, s, p);
    if (g.resultado)
        g.resultado = u.confirma();
    if (!g.resultado)
        return Guardado{g.resultado, 0, 0, doc.Corrector};
    return g;
}

db::Resultado adjuntosNuevo(const Documento& doc, QList<Basico::UnidadTrabajo::Adjunto>* adjuntos) {
    const Preparado p = prepara(doc, Situacion{-1, 0});
    if (p.resultado && adjuntos) {
        for (const Basico::UnidadTrabajo::Adjunto& a : p.adjuntos)
            if (std::none_of(adjuntos->cbegin(), adjuntos->cend(),
                             [&](const Basico::UnidadTrabajo::Adjunto& b) { return b.alias == a.alias; }))
                adjuntos->append(a);
    }
    return p.resultado;
}

Guardado guardaNuevoEn(db::Base& base, const Documento& doc) {
    monedas::relee();
    const Preparado p = prepara(doc, Situacion{-1, 0});
    if (!p.resultado)
        return Guardado{p.resultado, 0, 0, doc.Corrector};
    // A new document in its own year: the counter moves as the window's save
    // of a document of the current year moves it.
    return escribe(base, doc, Situacion{-1, p.ano}, p);
}

bool escribeFilas(db::Base& base, const QString& esquema, const Documento& doc, qint64 numero) {
    // Stock sign 0: the lines move no stock, and the header says so, so that
    // an edit or a deletion later moves none back.
    const int signo = 0;
    const Sitio sitio{esquema, doc.tipo, numero, doc.serie};
    const QString gral = tablas::en(esquema, tablas::nombre(QStringLiteral("Gral"), doc.tipo));
    return escribeCabecera(base, gral, std::nullopt, columnasCabecera(doc, doc.tercero, numero, signo),
                           QVariant()) &&
           escribeObra(base, sitio, doc) && escribeLineas(base, sitio, doc, signo);
}

}  // namespace almacen
