/*
 * Answers dialog calls from a queue of prepared functions and records them. Calls that need an
 * answer go through siguiente(), which takes the front of the queue, runs it and appends the
 * record; mensaje() and pitido() only append. With nothing prepared the answer is an invalid
 * QVariant, which converts to false, 0 or an empty text.
 */
#include "platform/ui/dialogos_guion.h"

namespace ui {

void DialogosGuion::responde(const QVariant& respuesta) {
    // Wrapped in a function holding a copy, so the queue has one kind of entry for fixed and
    // computed answers.
    m_respuestas.push_back([respuesta] { return respuesta; });
}

void DialogosGuion::respondeCon(std::function<QVariant()> respuesta) {
    m_respuestas.push_back(std::move(respuesta));
}

QStringList DialogosGuion::textos() const {
    QStringList r;
    for (const Llamada& l : m_llamadas) r << l.texto;
    return r;
}

bool DialogosGuion::seMostro(const QString& texto) const {
    for (const Llamada& l : m_llamadas)
        if (l.texto == texto) return true;
    return false;
}

std::vector<Llamada> DialogosGuion::de(Clase clase) const {
    std::vector<Llamada> r;
    for (const Llamada& l : m_llamadas)
        if (l.clase == clase) r.push_back(l);
    return r;
}

int DialogosGuion::sinRespuesta() const {
    int n = 0;
    for (const Llamada& l : m_llamadas) n += l.sinGuion ? 1 : 0;
    return n;
}

void DialogosGuion::reinicia() {
    m_respuestas.clear();
    m_llamadas.clear();
}

QVariant DialogosGuion::siguiente(Clase clase, const QString& texto, const QString& titulo, Icono icono) {
    Llamada l{clase, texto, titulo, icono, {}, false};
    if (m_respuestas.empty()) {
        l.sinGuion = true;
    } else {
        // Taken off the queue before it runs, so an answer that opens another dialog uses up the
        // next entry, not itself.
        auto r = std::move(m_respuestas.front());
        m_respuestas.pop_front();
        // An empty function still counts as a prepared answer: it gives an invalid QVariant and
        // sinGuion stays false.
        l.respuesta = r ? r() : QVariant();
    }
    // Recorded after the answer has run, so calls made from inside it come earlier in m_llamadas.
    m_llamadas.push_back(l);
    return l.respuesta;
}

void DialogosGuion::mensaje(const QString& texto, Icono icono, const QString& titulo) {
    m_llamadas.push_back({Clase::Mensaje, texto, titulo, icono, {}, false});
}

bool DialogosGuion::pregunta(const QString& texto, const QString& titulo, Icono icono, PorDefecto defecto) {
    const bool si = siguiente(Clase::Pregunta, texto, titulo, icono).toBool();
    // siguiente() has just appended this question, so back() is its record.
    m_llamadas.back().defecto = defecto;
    return si;
}

bool DialogosGuion::aceptaCancela(const QString& texto, const QString& titulo, Icono icono) {
    return siguiente(Clase::AceptarCancelar, texto, titulo, icono).toBool();
}

int DialogosGuion::tresOpciones(const QString& texto, const QString& titulo, const QStringList&) {
    return siguiente(Clase::TresOpciones, texto, titulo, Icono::Pregunta).toInt();
}

QString DialogosGuion::entrada(const QString& texto, const QString& titulo, const QString&) {
    return siguiente(Clase::Entrada, texto, titulo, Icono::Ninguno).toString();
}

QString DialogosGuion::ficheroAbrir(const QString& titulo, const QString&, const QString&) {
    // Choosers have no prompt, so the title is stored as text too and seMostro() can find it.
    return siguiente(Clase::FicheroAbrir, titulo, titulo, Icono::Ninguno).toString();
}

QString DialogosGuion::ficheroGuardar(const QString& titulo, const QString&, const QString&) {
    return siguiente(Clase::FicheroGuardar, titulo, titulo, Icono::Ninguno).toString();
}

QString DialogosGuion::carpeta(const QString& titulo, const QString&) {
    return siguiente(Clase::Carpeta, titulo, titulo, Icono::Ninguno).toString();
}

void DialogosGuion::pitido() { m_llamadas.push_back({Clase::Pitido, {}, {}, Icono::Ninguno, {}, false}); }

QVariant DialogosGuion::modal(const QString& nombre, const std::function<QVariant()>&) {
    return siguiente(Clase::Modal, nombre, nombre, Icono::Ninguno);
}

// Goes past the function dialogos() asks, which could hand back the silent service and make the
// cast fail.
DialogosGuion* guion() { return dynamic_cast<DialogosGuion*>(&servicioInstalado()); }

}  // namespace ui
