#include "RealNames.h"

#include "Utf8.h"

namespace {
constexpr std::string_view kBlocked =
    // Clubs and competitions.
    "Real Madrid|Barcelona|Atlético Madrid|Atletico Madrid|Sevilla|Valencia CF|Villarreal|Real Sociedad|Real Betis|"
    "Athletic Bilbao|Manchester United|Manchester City|Liverpool|Chelsea|Arsenal|Tottenham|Everton|Aston Villa|"
    "Newcastle United|West Ham|Leeds United|Celtic|Rangers FC|Juventus|Inter Milan|AC Milan|Internazionale|"
    "AS Roma|Lazio|Napoli|Fiorentina|Atalanta|Bayern|Borussia Dortmund|Dortmund|Schalke|Bayer Leverkusen|"
    "Leverkusen|RB Leipzig|Werder Bremen|Hamburger SV|Eintracht Frankfurt|VfB Stuttgart|Paris Saint-Germain|"
    "Olympique de Marseille|Olympique Lyonnais|AS Monaco|Stade Rennais|Lille OSC|Ajax|PSV Eindhoven|Feyenoord|"
    "AZ Alkmaar|Benfica|FC Porto|Sporting CP|Sporting Lisbon|Braga|Galatasaray|Fenerbahçe|Beşiktaş|Trabzonspor|"
    "Spartak Moscow|CSKA Moscow|Zenit Saint Petersburg|Dynamo Kyiv|Shakhtar|Flamengo|Corinthians|Palmeiras|"
    "Santos FC|São Paulo FC|Fluminense|Grêmio|Internacional|Cruzeiro|Vasco da Gama|Botafogo|Boca Juniors|"
    "River Plate|Racing Club de Avellaneda|Independiente|San Lorenzo|Estudiantes|Club América|Chivas|Cruz Azul|"
    "Tigres|Monterrey|Pumas|LA Galaxy|Inter Miami|New York Red Bulls|Seattle Sounders|Kashima Antlers|"
    "Urawa Red Diamonds|Kawasaki Frontale|Yokohama F. Marinos|Gamba Osaka|Jeonbuk|Ulsan Hyundai|Pohang Steelers|"
    "FC Seoul|Persija|Persib|Arema|Al Hilal|Al Nassr|Al Ittihad|Al Ahli|Al Sadd|Al Duhail|Al Ain|Premier League|"
    "La Liga|Serie A|Bundesliga|Ligue 1|Eredivisie|Süper Lig|Champions League|Europa League|Copa Libertadores|"
    "Nations League|World Cup|Copa América|Olympiacos|Panathinaikos|Anderlecht|Club Brugge|Red Bull Salzburg|"
    "Young Boys|Basel|Copenhagen|Brøndby|Malmö|Rosenborg|Legia|Dinamo Zagreb|Red Star Belgrade|Crvena zvezda|"
    // Towns of well-known clubs that town pieces could otherwise make.
    "Kawasaki|Kashima|Kashiwa|Yamagata|Niigata|Busan|Incheon|Bucheon|Ulsan|Gangwon|Suwon|Jeonju|Pohang|Anyang|"
    "Gimpo|Cheonan|Cheongju|Gimcheon|Seongnam|Karabük|Göztepe|Krasnodar|Porto Alegre|Rio Branco|Campo Grande|"
    "Shanghai|Jinan|Qingdao|Bradford|Brentford|Watford|Burnley|Ashford|Dundee|Inverness|Kilmarnock|Eindhoven|"
    "Heerenveen|Lyngby|Aalborg|Viborg|Wolfsburg|Freiburg|Augsburg|Hoffenheim|Sandhausen|Heidenheim|Villanueva|"
    "Montpellier|Bordeaux|Nantes|Sochaux|Guimarães|Famalicão|Vizela|Chaves|Arouca|Moreirense|Estoril|Portimonense|"
    "Rotherham|Stockport|Oldham|Barnsley|Blackburn|Blackpool|Stanley|Holstein|Wehen|Kortrijk|Oostende|Mechelen|"
    "Waregem|Lokeren|Lommel|Beveren|Zulte|Roeselare|Rostov|Tambov|Khimki|Tosu|Kofu|Mito|Iwaki|Machida|Hiroshima|"
    "Okayama|Kanazawa|Nagasaki|Kumamoto|Fujieda|Numazu|Imabari|Akita|Toyama|Pachuca|Puebla|Toluca|Querétaro|"
    "Tijuana|Necaxa|Atlas|Santos Laguna|Lanús|Banfield|Tigre|Arsenal de Sarandí|Huracán|Talleres|Belgrano|"
    "Rosario Central|Newell's|Colón|Unión de Santa Fe|Godoy Cruz|Tucumán|Vélez|Chapecoense|Juventude|Criciúma|"
    "Coritiba|Athletico Paranaense|Bahia|Vitória|Sport Recife|Ceará|Fortaleza|Goiás|Cuiabá|Bragantino|"
    // Famous people.
    "Messi|Cristiano Ronaldo|Ronaldinho|Neymar|Mbappé|Mbappe|Haaland|Lewandowski|Modrić|Modric|Salah|Benzema|"
    "Zidane|Maradona|Pelé|Beckham|Rooney|Gerrard|Lampard|Drogba|Eto'o|Ibrahimović|Ibrahimovic|Buffon|Totti|Pirlo|"
    "Maldini|Baggio|Cruyff|Van Basten|Bergkamp|Thierry Henry|Platini|Beckenbauer|Müller|Neuer|Kroos|Iniesta|Xavi|"
    "Puyol|Casillas|Ramos|Piqué|Busquets|De Bruyne|Hazard|Courtois|Harry Kane|Son Heung-min|Heung-min|Park Ji-sung|"
    "Keisuke "
    "Honda|Kagawa|Nakata|Mitoma|Kubo|Griezmann|Pogba|Kanté|N'Golo|Vinícius|Rodrygo|Kaká|Romário|Ronaldo|Rivaldo|"
    "Casemiro|Marcelo Vieira|Dani Alves|Di María|Agüero|Batistuta|Riquelme|Tevez|Higuaín|Lautaro|Dybala|"
    "Hakimi|Ziyech|Mahrez|Mané|Koulibaly|Aubameyang|Osimhen|Okocha|Essien|Yaya Touré|Didier Drogba|Weah|Roger Milla|"
    "Džeko|Suárez|Cavani|Forlán|Falcao|James Rodríguez|Valderrama|Chicharito|Hernández|Guardado|Ochoa|Pulisic|"
    "Donovan|Dempsey|Akinfeev|Arshavin|Yashin|Shevchenko|Blokhin|Hagi|Stoichkov|Berbatov|Puskás|Nedvěd|Čech|"
    "Hamšík|Šuker|Boban|Vidić|Ivanović|Ødegaard|Solskjær|Schmeichel|Laudrup|Eriksen|Larsson|Zlatan|Litmanen|"
    "Hyypiä|Guðjohnsen|Bale|Giggs|Ian Rush|Dalglish|Roy Keane|Robbie Keane|Alex "
    "Ferguson|Mourinho|Guardiola|Klopp|Ancelotti|Wenger|"
    "Bellingham|Saka|Foden|Rashford|Sterling|Grealish|Vardy|Maguire|Pickford|Shearer|Lineker|Michael Owen|Gascoigne|"
    "Cantona|Ribéry|Thuram|Deschamps|Giroud|Lloris|Varane|Dembélé|Camavinga|Tchouaméni|Pedri|Gavi|Yamal|Morata|"
    "Fernando Torres|David Villa|Thiago Silva|David Silva|Fàbregas|Xabi Alonso|Zubizarreta|Raúl "
    "González|Butragueño|Hierro|Chiellini|Bonucci|Cannavaro|"
    "Nesta|Del Piero|Inzaghi|Vieri|Insigne|Immobile|Donnarumma|Barella|Verratti|Chiesa|Kimmich|Götze|Klose|"
    "Ballack|Lahm|Schweinsteiger|Podolski|Özil|Gündoğan|Havertz|Musiala|Wirtz|Sané|Gnabry|Reus|Hummels|"
    "Boateng|Rüdiger|Alaba|Arnautović|Xhaka|Shaqiri|Yann Sommer|Depay|Van Dijk|De Jong|Sneijder|Robben|Van Persie|"
    "Kuyt|Seedorf|Davids|Gullit|Rijkaard|Koeman|Figo|Deco|Pepe|Bruno Fernandes|Bernardo Silva|Rúben Dias|"
    "João Félix|Leão|Eusébio|Quaresma|Hakan Şükür|Arda Turan|Çalhanoğlu|Kerem Aktürkoğlu|Tadić|Vlahović|"
    "Mitrović|Milinković|Kulusevski|Alexander Isak|Gyökeres|Sørloth|Højlund|Gvardiol|Perišić|Rakitić|Kovačić|Brozović|"
    "Kramarić|Livaković|Szoboszlai|Dzsudzsák|Gulácsi|Kvaratskhelia|Taremi|Azmoun|Daei|Al-Dawsari|Afif|Almoez|"
    "Chhetri|Wu Lei|Sun Jihai|Cahill|Kewell|Viduka|Mooy|Ryan Giggs|Alphonso Davies|Jonathan David|Kim Min-jae|"
    "Hwang Hee-chan|Lee Kang-in|Usain Bolt|Federer|Nadal|Djokovic|Jordan Henderson|LeBron|Kobe|Tiger Woods|Obama|"
    "Trump|Biden|Putin|Merkel|Macron|Einstein|Shakespeare|Mozart|Beethoven|Picasso|Napoleon|Elvis|Madonna|"
    // Places no club may be named after.
    "Birkenau|Auschwitz|Dachau|Buchenwald|Treblinka|Sobibor|Chernobyl|Srebrenica";
}  // namespace

const std::vector<std::string>& RealNames::Blocked() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const std::string& n : Utf8::Split(kBlocked, '|'))
      if (!n.empty()) out.push_back(Utf8::Lower(n));
    return out;
  }();
  return names;
}

std::string RealNames::FoundIn(std::string_view text) {
  std::string lower = Utf8::Lower(text);
  auto boundary = [&](std::size_t i) {
    if (i >= lower.size()) return true;
    char c = lower[i];
    return c == ' ' || c == '-' || c == '.' || c == '\'';
  };
  for (const std::string& name : Blocked()) {
    for (std::size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1))
      if ((at == 0 || boundary(at - 1)) && boundary(at + name.size())) return name;
  }
  return {};
}
