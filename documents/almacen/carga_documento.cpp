// A stored document read back from its year database, and a new empty one.

#include "documents/almacen/almacen_documento.h"

#include "core/basico/conversiones.h"
#include "core/basico/estado.h"
#include "core/basico/vencimientos.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "core/principal/documentos_en_uso.h"
#include "documents/almacen/almacen_interno.h"
#include "documents/documento/calculos_documento.h"
#include "documents/numeracion/contadores.h"
#include "documents/numeracion/numeros_texto.h"
#include "documents/documento/tablas_documento.h"
#include "masters/comun/monedas.h"
#include "platform/db/base.h"
#include "platform/db/texto_es.h"
#include "platform/vb/tecleado.h"

namespace almacen {

using documentos::Documento;
using documentos::Tipo;

namespace {

// The figures of the bottom panel, as the window recomputes them.
void calculaTotales(Documento& d) {
    // Depends on the lines, labour and three rates already being in `d`, so callers run it last.
    d.totales = documentos::Actualiza_Final(d.lineas, d.manoObra, d.porcIva, d.porcRecargo, d.porcRetencion,
                                            Basico::Moneda_Trabajo);
}

void leeCabecera(const db::Fila& r, Documento& d) {
    auto t = [&r](const char* c) { return r.texto(QString::fromUtf8(c)); };
    // A missing, zero or negative level becomes 1; a stored 3 stays 3.
    d.NivelPrec = r.esNulo(QStringLiteral("NivelPrec")) ? 1 : qMax<qlonglong>(1, r.entero(QStringLiteral("NivelPrec")));
    d.numero = r.entero(QStringLiteral("Numero"));
    // Documents without a text number show their plain number instead, so 42 is shown as "42".
    d.numeroTexto = t("NumeroT").isEmpty() ? QString::number(d.numero) : t("NumeroT");
    d.codigoProveedor = t("CProv");
    const QDateTime fecha = r.fecha(QStringLiteral("Fecha"));
    d.fecha = fecha.isValid() ? fecha.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
    // Filled by position: the order of the columns here must follow the order of the fields in the
    // struct. The same holds for the repair and warranty blocks below.
    d.tercero = {t("Cliente"), t("DNI"), t("Calle"), t("Tfno"), t("Tfno2"), t("Movil"),
                 t("Población"), t("Provincia"), t("CPostal")};
    d.clienteAplicado = d.tercero.Nombre;
    const Pago p = leePago(r.valor(QStringLiteral("Pago")));
    d.cobrado = p.cobrado;
    d.formaPago = p.forma;
    d.cuenta = t("CCC");
    d.observaciones = t("Observaciones");
    documentos::DatosReparacion& x = d.reparacion;
    x = {t("NSerie"), t("Tipo"), t("Marca"), t("Modelo"), t("Tecnico"), t("Reparacion"), t("Averia"),
         t("CodSintoma"), t("Condicion"), t("Seccion"), t("Accesorios"), t("Defecto"),
         t("FAprox").isEmpty() ? QString() : Basico::Fecha_Con_Barras(t("FAprox")), t("FReparacion"), t("FEntrega"),
         t("Estado"), t("FGarantia"), int(r.entero(QStringLiteral("EsGarantia"))), t("RMA")};
    d.garantia = {t("Garantia"), t("CodGarantia"), t("FCompra"), t("NFactura"), t("Presupuesto"), t("FPresupuesto"),
                  t("Distribuidor")};
    // A Null column leaves the value the Documento was constructed with, rather than turning it
    // into 0.
    if (!r.esNulo(QStringLiteral("Desglose")))
        d.Desglose = int(r.entero(QStringLiteral("Desglose")));
    // Writes a rate only when the column has one. A stored 0 is therefore a real 0 per cent, while
    // Null keeps the document's own default.
    auto tasa = [&r](const char* c, double& destino) {
        if (!r.esNulo(QString::fromUtf8(c)))
            destino = r.real(QString::fromUtf8(c));
    };
    tasa("Iva", d.porcIva);
    tasa("RecEq", d.porcRecargo);
    tasa("Retencion", d.porcRetencion);
    // Blank and "0" both mean that the document was not passed on, and both end up as an empty
    // text, so later code need only test for emptiness.
    d.Envio = enlaces::pasado(r.valor(QStringLiteral("Envio"))) ? t("Envio").trimmed() : QString();
}

}  // namespace

// Without a number the document takes the one after the counter: 41 gives 42. The counter itself
// is only read here, not advanced. When carga finds nothing it passes the number asked for, so the
// window stays on that number.
Documento nuevo(Tipo tipo, int Corrector, const QString& serie, std::optional<qint64> numero) {
    Documento d;
    d.tipo = tipo;
    d.Corrector = Corrector;
    d.serie = serie;
    d.numero = numero ? *numero : contadores::ultimoNumero(documentos::codigo(tipo), serie) + 1;
    d.ano = Basico::anoActual();
    d.fecha = Basico::hoy().toString(QStringLiteral("dd/MM/yyyy"));
    const int modo = documentosEnUso::Devuelve_Inicio_Numeracion();
    // Below 1 there is no separate text number and the field is left as constructed. From 1 up,
    // the text number comes from its own counter, whose key is the kind's code followed by T.
    if (modo >= 1) {
        db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        // An unreadable counter still offers the period's first number.
        d.numeroTexto = numerosTexto::Devuelve_Numero_Texto(v, documentos::codigo(tipo) + u'T', modo);
    }
    d.reparacion.Tecnico = Basico::Usuario_Actual;
    d.porcIva = Basico::Tipos_Impuestos[1];
    d.porcRecargo = Basico::Tipos_Impuestos[2];
    d.porcRetencion = Basico::Retencion_IRPF;
    // Comes after the rates are set, because the totals are computed from them.
    calculaTotales(d);
    return d;
}

// Reads the header, then labour, lines and schedule, and shows the document only if all of them
// were read. Every way out before the end goes through noEncontrado, which returns an empty new
// document with the requested number.
Carga carga(Tipo tipo, int Corrector, int ano, const QString& serie, qint64 numero) {
    // The currency settings read once for the load.
    monedas::relee();
    Carga c;
    // Replaces the whole document, so nothing half read stays in it, but leaves c.resultado alone:
    // an error set just before the call still reaches the caller, while a document that simply
    // does not exist carries none. An ID_Actual of -1 marks the document as not stored.
    auto noEncontrado = [&] {
        c.encontrado = false;
        c.ID_Actual = -1;
        c.doc = nuevo(tipo, Corrector, serie, numero);
        return c;
    };
    const QString fichero = Basico::nombreBaseAno(ano);
    if (!Basico::existeEnDatos(fichero))
        return noEncontrado();
    db::Base b = Basico::abreBase(fichero);
    if (!b.estaAbierta()) {
        c.resultado = db::Resultado::de(b, QStringLiteral("No se pudo abrir la base de datos del año"));
        return noEncontrado();
    }
    const QList<QVariant> clave = {numero, serie};
    // Reading in rowid order gives labour and lines back in the order in which they were inserted.
    const QString donde = QStringLiteral(" WHERE Numero = ? AND Serie = ? ORDER BY rowid");
    // The schema is empty because the year's file is opened directly here, not attached under an
    // alias as in the deletion.
    const db::Filas cab = interno::cabecera(b, {QString(), tipo, numero, serie}, QStringLiteral("*"));
    if (!cab.ok)
        c.resultado = db::Resultado::de(b, QStringLiteral("No se pudo leer el documento"));
    if (cab.isEmpty())
        return noEncontrado();

    Documento& d = c.doc;
    d.tipo = tipo;
    d.Corrector = Corrector;
    d.serie = serie;
    d.ano = ano;
    d.boImpreso = true;
    leeCabecera(cab.first(), d);

    const db::Filas obra =
        b.consulta(QStringLiteral("SELECT * FROM ") + db::comillas(tablas::nombre(QStringLiteral("Obra"), tipo)) + donde, clave);
    for (const db::Fila& r : obra)
        d.manoObra.append({r.texto(QStringLiteral("Nombre")), r.texto(QStringLiteral("Tecnico")),
                           r.real(QStringLiteral("Horas")), r.real(QStringLiteral("Precio")), r.real(QStringLiteral("Dto")),
                           r.real(QStringLiteral("Total"))});
    // Each line is stored with its price and total in both currencies; the working currency
    // decides which pair of columns is shown. It is read once so that all lines use the same one.
    const bool moneda1 = Basico::trabajaEnMoneda1();
    const db::Filas det =
        b.consulta(QStringLiteral("SELECT * FROM ") + db::comillas(tablas::nombre(QStringLiteral("Det"), tipo)) + donde, clave);
    for (const db::Fila& r : det) {
        documentos::LineaArticulo l;
        l.codigo = r.texto(QStringLiteral("CBarras"));
        l.concepto = r.texto(QStringLiteral("Concepto"));
        l.unidades = r.texto(QStringLiteral("Cantidad"));
        l.precio = r.texto(moneda1 ? QStringLiteral("PVPMon1") : QStringLiteral("PVPMon2"));
        l.descuento = r.texto(QStringLiteral("Dto"));
        // A discount that amounts to zero, such as "0", is shown as an empty cell.
        if (vb::ValTecleado(l.descuento) == 0)
            l.descuento.clear();
        l.total = r.texto(moneda1 ? QStringLiteral("TotalMon1") : QStringLiteral("TotalMon2"));
        l.serie = r.texto(QStringLiteral("NSerie"));
        d.lineas.append(l);
    }
    if (!obra.ok || !det.ok) {
        // Shown as stored, the next save would delete the lines not read and
        // give their stock back: the document is not shown at all.
        c.resultado = db::Resultado::de(b, kLeidoEnParte);
        return noEncontrado();
    }

    // The schedule goes through the shared module's arrays; the document
    // keeps its own copy.
    const QList<Basico::Linea_Obra> manoObra = d.manoObra;
    if (auto r = Basico::Lee_Vencimientos(b, int(numero), documentos::codigo(tipo), serie.trimmed()); !r) {
        c.resultado = db::Resultado::fallo(kLeidoEnParte, r.completo());
        return noEncontrado();
    }
    d.recogeDeBasico();
    d.manoObra = manoObra;
    // The totals are recomputed rather than read, and only now, when lines, labour and rates are
    // in their final state.
    calculaTotales(d);

    c.encontrado = true;
    c.ID_Actual = numero;
    // An empty Envio is handed over as an invalid value, which leeEnvio reads as no destination.
    c.destino = enlaces::leeEnvio(d.Envio.isEmpty() ? QVariant() : QVariant(d.Envio));
    c.origen = enlaces::origenMostrado(b, tipo, numero, ano);
    // Code and number are joined without a separator, the same form textoEnlace gives.
    if (c.origen)
        d.origen = c.origen->codigo + c.origen->numero;
    return c;
}

}  // namespace almacen
