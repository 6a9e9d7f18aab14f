#pragma once
// The scripted dialog service for tests: questions, inputs, choosers and our
// own modal windows take the next prepared answer in order; every call,
// messages included, is recorded so a test can assert what the user saw.

#include "platform/ui/dialogos.h"

#include <deque>
#include <vector>

namespace ui {

struct Llamada {
    Clase clase;
    QString texto;   // message or prompt; for modal(), the window's name
    QString titulo;
    Icono icono = Icono::Ninguno;
    QVariant respuesta;
    bool sinGuion = false;  // no answer was prepared for it
    PorDefecto defecto = PorDefecto::Si;  // of a question: what Enter would answer
};

class DialogosGuion : public Dialogos {
public:
    // An answer for the next question, input, chooser or modal window:
    // bool for pregunta and aceptaCancela, int for tresOpciones, text for entrada and choosers,
    // anything for modal.
    void responde(const QVariant& respuesta);
    // An answer computed when the call comes (it may act on open windows).
    void respondeCon(std::function<QVariant()> respuesta);

    const std::vector<Llamada>& llamadas() const { return m_llamadas; }
    // Texts of every recorded call, in order.
    QStringList textos() const;
    bool seMostro(const QString& texto) const;
    // Recorded calls of one kind.
    std::vector<Llamada> de(Clase clase) const;
    int pendientes() const { return int(m_respuestas.size()); }
    int sinRespuesta() const;
    void reinicia();

    void mensaje(const QString& texto, Icono icono, const QString& titulo) override;
    bool pregunta(const QString& texto, const QString& titulo, Icono icono, PorDefecto defecto) override;
    bool aceptaCancela(const QString& texto, const QString& titulo, Icono icono) override;
    int tresOpciones(const QString& texto, const QString& titulo, const QStringList& botones) override;
    QString entrada(const QString& texto, const QString& titulo, const QString& inicial) override;
    QString ficheroAbrir(const QString& titulo, const QString& carpeta, const QString& filtro) override;
    QString ficheroGuardar(const QString& titulo, const QString& inicial, const QString& filtro) override;
    QString carpeta(const QString& titulo, const QString& inicial) override;
    void pitido() override;
    QVariant modal(const QString& nombre, const std::function<QVariant()>& mostrar) override;

private:
    QVariant siguiente(Clase clase, const QString& texto, const QString& titulo, Icono icono);

    std::deque<std::function<QVariant()>> m_respuestas;
    std::vector<Llamada> m_llamadas;
};

// The scripted service when it is the one installed, else nullptr.
DialogosGuion* guion();

}  // namespace ui
